#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "heroes/ArmourType.h"

#include <array>
#include <vector>

namespace engine {
class Label;
class ScrollView;
} // namespace engine

namespace game {

/// Hands out the loot of the briefing card by card, and then shows the result panel's buttons. After a win the crate
/// opens and each card is credited as it appears; after a loss the cards only show what is at stake.
class LootPanelScript : public engine::Behaviour {
public:
    enum Card { kExperience, kResources, kGold, kArmour, kWeapon, kCardKinds };

    engine::Ref<engine::Label> headerText;
    engine::Ref<engine::Label> resultText;
    /// Its content is the row of cards.
    engine::Ref<engine::ScrollView> lootScrollRect;
    /// Holds a card during its flight.
    engine::Ref<engine::SceneObject> transformParent;
    /// By Card, switched off.
    std::array<engine::Template, kCardKinds> cratePanel;

private:
    struct Prize {
        Card card;
        int itemID = 0;
        ArmourType slot{};
    };

    void OnActivate() override;

    static std::vector<Prize> ListPrizes();
    void ShowTexts() const;
    engine::Routine OpenCrate();
    engine::Routine GiveLoot();
    static void Give(const Prize& prize, engine::SceneObject& card);
};

} // namespace game
