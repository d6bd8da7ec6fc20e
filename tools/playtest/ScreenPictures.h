#pragma once

#include "engine/scene/SceneObject.h"
#include "playtest/Report.h"
#include "playtest/RunOptions.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace playtest {

/// Whether a canvas in front of the object's own shows, over the whole picture, an image that swallows taps and is not
/// a see-through colour, as a backdrop or a title picture is: then the object is not in the picture.
bool IsHidden(const engine::SceneObject& object);

/// Taps its way to every screen and pop-up whose name starts with the prefix and takes its picture. Texts that do
/// not fit and letters that no font has are logged, and counted in the report.
std::vector<std::filesystem::path> WriteScreenPictures(const RunOptions& run, std::string_view prefix,
                                                       const std::filesystem::path& folder, Report& report);

} // namespace playtest
