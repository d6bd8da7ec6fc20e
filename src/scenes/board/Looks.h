#pragma once

#include "core/ClassType.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace game::scenes {

/// The board's draw orders. The rules move tiles and their icons between -2 and 1.
namespace layer {
constexpr int kBacking = -10;
constexpr int kChecker = -8;
constexpr int kSelection = -6;
constexpr int kTile = 0;
constexpr int kTileIcon = 1;
constexpr int kCounter = 2;
/// This and the next four.
constexpr int kBar = 4;
constexpr int kEffect = 10;
constexpr int kHand = 20;
} // namespace layer

inline constexpr std::array kHeroTiles{ClassType::gunner, ClassType::recon, ClassType::sniper, ClassType::medic,
                                       ClassType::familiar};
inline constexpr std::array kDailyBonusTiles{ClassType::energy, ClassType::ammo, ClassType::medbay, ClassType::upx1,
                                             ClassType::upx2};

engine::Color TileColor(ClassType type);
/// "tiles/medic", or with a variant "tiles/medic_grenade".
std::string TileImage(ClassType type, std::string_view variant = {});

/// A child that shows the image at `size`, in the parent's units.
engine::SpriteRenderer& AddSprite(engine::SceneObject& parent, std::string name, std::string_view image, int order,
                                  engine::Vec2 size = {}, engine::Vec2 position = {});

} // namespace game::scenes
