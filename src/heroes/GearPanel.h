#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Image;
class Label;
class Sprite;
} // namespace engine

namespace game {

/// The tint of a list row or an item slot that is not the chosen one.
inline constexpr engine::Color kIdleTint = engine::Color::FromBytes(65, 131, 148, 192);

/// What the rows of the armour list and the weapon list have in common. Both also serve as loot cards.
class GearPanel : public engine::Behaviour {
public:
    /// Shows `count` stars of that quality.
    void ShowStars(int quality, int count);
    /// A row that the player does not own is dimmed and takes no taps.
    void ShowOwned(bool owned) const;
    /// The row of what the hero wears or carries is lit, and a marker stands in for its name.
    void ShowEquipped(bool on) const;

    engine::Ref<engine::Label> panelName;
    engine::Ref<engine::Image> spriteRend;
    engine::Ref<engine::SceneObject> tintBar;
    engine::Ref<engine::SceneObject> equipped;
    engine::Ref<engine::SceneObject> stars;
    engine::Ref<engine::SceneObject> newItem;
    int rarity = 0;
    int starType = 0;

protected:
    void ShowTitle(const std::string& name, const engine::Sprite& picture) const;
};

} // namespace game
