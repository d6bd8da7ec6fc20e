#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "missions/LootType.h"

namespace engine {
class Label;
class ScrollView;
} // namespace engine

namespace game {

class ScavengeGroup;

/// Opens the scavenger's crate and flies its loot out, one card at a time. Each is credited at its turn, and there is
/// no way back to the base before the last.
class ScavengePanelScript : public engine::Behaviour {
public:
    void CloseScavenge();

    engine::Ref<engine::Label> headerText;
    engine::Ref<engine::ScrollView> lootScrollRect;
    /// Holds the cards in flight.
    engine::Ref<engine::SceneObject> transformParent;
    engine::Template resourcesCard;
    engine::Template weaponCard;
    engine::Template itemCard;
    engine::Ref<ScavengeGroup> scavengeGroupScript;
    engine::Ref<engine::SceneObject> baseButton;
    /// The crate is the tutorial's reward. It shows the starting stock, so it adds no items and reaches no goal.
    bool eventReward = false;

private:
    void OnActivate() override;
    engine::Routine OpenCrate();
    engine::Routine GiveLoot();
    engine::Routine Fly(engine::Ref<engine::SceneObject> card);
    engine::SceneObject& GiveResources() const;
    engine::SceneObject& GiveWeapon(int weaponID) const;
    engine::SceneObject& GiveItem(LootType type, int itemID) const;
    void OfferWayBack(bool offered) const;
};

} // namespace game
