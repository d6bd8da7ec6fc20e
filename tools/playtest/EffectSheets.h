#pragma once

#include "engine/render/Renderer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace playtest {

/// Writes a strip of frames for each particle effect whose name starts so. Needs a World, and returns the files.
std::vector<std::filesystem::path> WriteEffectSheets(engine::Renderer& renderer, const std::string& prefix,
                                                     const std::filesystem::path& folder);

} // namespace playtest
