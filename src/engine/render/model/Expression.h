#pragma once

#include "engine/platform/Random.h"
#include "engine/platform/Yaml.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// A model's parameters: numbers, or words such as the name of another model.
using Variables = std::map<std::string, std::variant<float, std::string>, std::less<>>;

/// Works out a number of a model file, such as "height/2 + 0.1~0.3". A mistake fails at `place`.
float Evaluate(std::string_view text, const Variables& variables, Random& random, const Yaml& place);

} // namespace engine
