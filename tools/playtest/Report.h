#pragma once

#include <nlohmann/json.hpp>

namespace playtest {

/// The line of JSON that a command ends with. A command fills it as it goes, so that a failure still has figures.
using Report = nlohmann::ordered_json;

} // namespace playtest
