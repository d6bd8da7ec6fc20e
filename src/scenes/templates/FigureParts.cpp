/*
 * Finds a named part below a figure, or throws an error that gives the figure's path and the name
 * it lacks.
 */
#include "scenes/templates/FigureParts.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game::scenes {

engine::SceneObject& PartOf(const engine::SceneObject& figure, std::string_view name)
{
    const auto part = figure.FindDescendant(name);
    if (!part) {
        throw std::runtime_error(fmt::format("the model of {} has no \"{}\"", figure.Path(), name));
    }
    return *part;
}

} // namespace game::scenes
