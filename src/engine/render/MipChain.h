#pragma once

#include "engine/render/Bitmap.h"

#include <functional>

namespace engine {

/// Makes a picture's smaller levels from bands of its rows as they are painted, so that no level is ever held whole.
/// Each pixel of a level is the mean of two by two of the level above; of a level with an odd count of rows or
/// columns, the last is left out of the next, as a device does. The levels go down to a single pixel.
class MipChain {
public:
    /// Takes a band of LEVEL's rows, starting at row TOP.
    using BandTaker = std::function<void(int level, const Bitmap& band, int top)>;

    MipChain(glm::ivec2 size, BandTaker take);

    /// Gives the band to the taker as level 0, then whatever it completes of each smaller level.
    /// The bands come from the top down and together cover the picture once.
    void Take(const Bitmap& band);

    /// How many levels a picture of this size has, itself included.
    static int LevelsOf(glm::ivec2 size);

private:
    struct Level {
        glm::ivec2 size;
        int rowsTaken = 0;
        /// An odd row that waits for its partner in the next band.
        Bitmap waiting;
    };

    void TakeAt(std::size_t level, const Bitmap& band);

    std::vector<Level> levels_;
    BandTaker take_;
};

} // namespace engine
