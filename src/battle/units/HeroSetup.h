#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class Hero_actions;
struct SquadHero;

/// Puts the squad on stage when it is switched on, in a battle or for the run to the helicopter: it fills the squad's
/// slots from the roster, and builds, dresses, arms and places a figure for each. Then it switches itself off.
class HeroSetup : public engine::Behaviour {
public:
    static inline engine::Ref<HeroSetup> Instance;

    /// Switched on once the victory scene's squad is lined up.
    engine::Ref<engine::Behaviour> winSceneScript;
    /// The outline of a member under the lucky gum.
    engine::Color effectProfile = engine::Color::FromHex(0xffe14a);

private:
    void OnCreate() override;
    void OnActivate() override;

    void SetUpMember(SquadHero& hero, int slot) const;
    void Dress(Hero_actions& member, const SquadHero& hero) const;
};

} // namespace game
