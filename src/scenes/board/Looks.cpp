/*
 * Gives the board's builders their shared look: a colour for each class type, the path of a tile's
 * picture and a helper that adds a sprite as a child object. It keeps no changing state.
 */
#include "scenes/board/Looks.h"

#include "scenes/kit/Theme.h"

#include <fmt/format.h>

namespace game::scenes {

engine::Color TileColor(ClassType type)
{
    using engine::Color;
    namespace color = kit::color;
    constexpr Color kSlime = Color::FromHex(0x9be022);
    constexpr Color kBrass = Color::FromHex(0xf59a32);
    constexpr Color kHeart = Color::FromHex(0xf0506f);
    constexpr Color kStone = Color::FromHex(0x98a4ad);
    constexpr Color kCoconut = Color::FromHex(0xa67848);
    // The type's value is the index, so the order must follow ClassType. A value past the twelfth
    // entry makes at() throw.
    constexpr std::array kColors{color::kGunner,   color::kRecon,  color::kSniper, color::kMedic,
                                 color::kFamiliar, engine::kWhite, kSlime,         color::kEnergy,
                                 kBrass,           kHeart,         kStone,         kCoconut};
    return kColors.at(static_cast<std::size_t>(type));
}

std::string TileImage(ClassType type, std::string_view variant)
{
    return fmt::format("tiles/{}{}{}", NameOf(type), variant.empty() ? "" : "_", variant);
}

engine::SpriteRenderer& AddSprite(engine::SceneObject& parent, std::string name, std::string_view image, int order,
                                  engine::Vec2 size, engine::Vec2 position)
{
    // An empty name gives an empty sprite, for callers that set the picture later.
    const engine::Sprite sprite = image.empty() ? engine::Sprite() : engine::Sprite(image);
    return parent.AddChild(std::move(name), {position, 0}).Add<engine::SpriteRenderer>(sprite, order, size);
}

} // namespace game::scenes
