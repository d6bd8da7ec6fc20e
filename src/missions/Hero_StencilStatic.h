#pragma once

#include "missions/HeroPreview.h"

#include <memory>

namespace game {

/// The still preview of one hero in the roster grid: head and body, name, rank and power.
class Hero_StencilStatic : public HeroPreview {
public:
    /// The children of the hero panel.
    enum HeroPanel { kName = 0, kRank = 3, kPower = 4 };

    std::shared_ptr<SquadHero> rosterHero;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    void HumanSetup() const;
};

} // namespace game
