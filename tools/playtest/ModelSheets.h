#pragma once

#include "engine/render/Renderer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace playtest {

/// What the sheets of models show, and how; docs/models.md describes the command line.
struct ModelSheetOptions {
    /// The beginnings of the names to show together. With none, every model is shown, a file or folder to a sheet.
    std::vector<std::string> models;
    std::vector<engine::Vec2> views;
    int cell = 0;
    bool large = false;
    bool floor = true;
    bool labels = true;
    std::vector<float> focus;
    std::string material;
    std::vector<std::string> show;
    std::optional<std::string> each;
    /// Entries of the form MARKER=MODEL.
    std::vector<std::string> hold;
    std::string controller;
    std::vector<std::string> clips;
    int frames = 8;
};

/// Needs a World, and returns the files that it wrote.
std::vector<std::filesystem::path> WriteModelSheets(engine::Renderer& renderer, const ModelSheetOptions& options,
                                                    const std::filesystem::path& folder);

} // namespace playtest
