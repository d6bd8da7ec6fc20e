#pragma once

#include "engine/render/model/Scope.h"

namespace engine {

/// The shape that a part of a model file describes; nothing for a part that is only a group, a use or an object.
std::optional<Shape> ReadShape(const Yaml& part, const Scope& scope);
Shape::Axis ReadAxis(const Yaml& node);

} // namespace engine
