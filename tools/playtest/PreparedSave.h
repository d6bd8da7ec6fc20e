#pragma once

#include <optional>
#include <string_view>

namespace playtest {

/// Makes the running game's save one that has come as far as that mission: the tutorial over, the language chosen,
/// and a squad of five with ranks and gear to match it, or to match the mission `squadOf`.
void PrepareSave(int mission, std::string_view language, std::optional<int> squadOf = {});
/// Does what the screens that lead to the scene would have done, such as choosing and composing the mission.
void PrepareScene(std::string_view scene, int mission);

} // namespace playtest
