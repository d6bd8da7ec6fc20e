/*
 * Reads a width, an x and a height, and accepts them only if nothing follows and both sides lie
 * from 1 to 8192.
 */
#include "app/PictureSize.h"

#include <sstream>
#include <stdexcept>

namespace game {

glm::ivec2 ParsePictureSize(const std::string& text)
{
    constexpr int kLongestSide = 8192;
    glm::ivec2 size;
    char by = 0;
    std::istringstream words(text);
    if (!(words >> size.x >> by >> size.y) || by != 'x' || !words.eof() || size != glm::clamp(size, 1, kLongestSide)) {
        throw std::invalid_argument("\"" + text + "\" is not a size such as 540x960.");
    }
    return size;
}

} // namespace game
