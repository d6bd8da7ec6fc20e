#pragma once

#include "base/BuildingPlan.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

namespace engine {
class Label;
}

namespace game {

class BayScript;

/// The panel of a building: what it does at its level, and a row for each of its bays.
class BuildingGroup : public engine::Behaviour {
public:
    explicit BuildingGroup(const BuildingPlan& building) : plan(building) {}

    void UpdateGroup() const;
    /// The building pulses while the player's level allows an upgrade, whatever it would cost.
    void CheckCanUpgrade() const;

    const BuildingPlan plan;
    /// Each is switched off, on an object with a dimmed group, until the building has grown that far.
    std::vector<engine::Ref<BayScript>> bays;
    engine::Ref<engine::Label> effectTxt;
    /// Says what an upgrade is good for, or that there is none left.
    engine::Ref<engine::Label> adviceTxt;
    /// Carries the blinker.
    engine::Ref<engine::SceneObject> building;

private:
    void OnActivate() override;
    virtual std::string Effect() const = 0;
};

class TentGroup final : public BuildingGroup {
public:
    TentGroup() : BuildingGroup(kTentPlan) {}

private:
    std::string Effect() const override;
};

class MedBayGroup final : public BuildingGroup {
public:
    MedBayGroup() : BuildingGroup(kMedBayPlan) {}

private:
    std::string Effect() const override;
};

class AmmoBayGroup final : public BuildingGroup {
public:
    AmmoBayGroup() : BuildingGroup(kAmmoBayPlan) {}

private:
    std::string Effect() const override;
};

} // namespace game
