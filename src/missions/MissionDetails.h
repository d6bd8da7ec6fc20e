#pragma once

#include "core/EnemyClassName.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

#include <array>
#include <vector>

namespace engine {
class Image;
class Label;
} // namespace engine

namespace game {

/// The briefing. Each time it opens it names the mission, shows its enemies and resources, and draws its loot anew.
/// For a bunker mission all of that covers the laboratory behind it too.
class MissionDetails : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    /// The child of an armour or weapon tile that shows the quality of its stars.
    static constexpr int kTileStar = 1;

    void Close() const;

    ObjectRef editSquadButton;
    engine::Ref<engine::Label> missionNumText;
    engine::Ref<engine::Label> provinceText;
    engine::Ref<engine::Label> locationText;
    engine::Ref<engine::Image> locationPicture;
    /// By regular location type.
    std::vector<engine::Sprite> locationPictures;
    engine::Sprite islandPicture;
    engine::Ref<engine::Label> resourceText;
    ObjectRef armourGroup;
    engine::Ref<engine::Label> armourText;
    ObjectRef weaponGroup;
    engine::Ref<engine::Label> weaponText;
    ObjectRef goldItems;
    engine::Ref<engine::Label> goldText;
    /// An icon for each enemy class.
    std::array<ObjectRef, kEnemyClassCount> enemies;

private:
    void OnActivate() override;

    void ShowTitles() const;
    /// Shows the icons of the enemies in the current waves.
    void MissionZombies() const;
    void MissionLoot(bool withLab) const;
    void ArmourLoot(int maxR, bool topRegionOnly) const;
    void WeaponLoot(int maxR) const;
    void GoldLoot(int goldAmount) const;
};

} // namespace game
