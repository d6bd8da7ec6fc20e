#pragma once

#include "engine/render/Bitmap.h"

#include <filesystem>
#include <string>
#include <vector>

namespace playtest {

/// A contact sheet: labelled pictures of one size in rows, on as many pages as they need.
class Sheet {
public:
    /// With 0 columns the sheet picks a number that suits its pictures.
    explicit Sheet(int columns = 0) : columns_(columns) {}

    void Add(engine::Bitmap picture, std::string label);
    /// Writes STEM.png, STEM-2.png and so on, and returns those files.
    std::vector<std::filesystem::path> Save(const std::filesystem::path& stem) const;

private:
    struct Cell {
        engine::Bitmap picture;
        std::string label;
    };

    int columns_;
    std::vector<Cell> cells_;
};

} // namespace playtest
