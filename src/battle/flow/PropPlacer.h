#pragma once

#include "battle/flow/Dice.h"
#include "engine/scene/SceneObject.h"
#include "missions/layouts/LocationStats.h"

#include <array>

namespace game {

class MissionProps;
class SceneSetter;

/// Places the scenery of one panel. A layout only says what stands on which side and how far along; each kind has its
/// own rule for the variant that shows, its distance from the centre line, its turn and its size.
class PropPlacer {
public:
    PropPlacer(SceneSetter& panel, const MissionProps& catalogue, LocationTypeName location, int sceneNumber);

    /// Places one copy. The entry's amount says among how many it stands.
    void Place(const PropStats& entry);
    /// The side of the last surf placed, or 0.
    int ShoreSide() const { return shoreSide_; }

    /// How far out the scenery stands on a screen of that width over height.
    static float SideDistance(float aspect);

private:
    /// A copy on its way. It still stands as its template does, outside the panel.
    struct Copy {
        engine::SceneObject& object;
        const PropStats& entry;
        int side;
        float y;
        float z = 0;
        /// From the centre line, for a side of 1.
        float distance = 0;
        bool sways = false;
    };
    /// The y of the last light of one kind on the left and on the right.
    using LastLights = std::array<float, 2>;
    static constexpr LastLights kNoLights{100, 100};

    void ApplyKindRule(Copy& copy);
    /// These two return false for a kind that is not theirs.
    bool Roadside(Copy& copy) const;
    bool Standing(Copy& copy) const;
    void StreetSign(Copy& copy);
    void HighwaySign(Copy& copy);
    void LightLamp(const Copy& copy, int variant, LastLights& last, int yaw) const;
    void Pole(Copy& copy, int variant);
    int HighwayPoleVariant() const;
    int PoleYaw(const Copy& copy, int variant) const;
    void MilitaryGear(Copy& copy) const;
    void Barrier(Copy& copy) const;
    void Vegetation(Copy& copy) const;
    void Tree(Copy& copy, float nearest, int yaw) const;
    void Stone(Copy& copy, float nearest) const;
    void Surf(Copy& copy);
    void Woodpile(Copy& copy) const;
    void Campfire(Copy& copy) const;
    void Plain(Copy& copy) const;

    /// Shows a variant's effect group, if the option allows, and returns the light in it.
    engine::SceneObject& StartEffect(const engine::SceneObject& variant) const;
    /// Lights of one kind keep their distance.
    void StartSpacedEffect(const Copy& copy, int variant, LastLights& last, engine::Vec3 offset) const;

    SceneSetter& panel_;
    const MissionProps& catalogue_;
    LocationTypeName location_;
    int sceneNumber_;
    float sceneSide_;
    int shoreSide_ = 0;
    LastLights sparks_ = kNoLights;
    LastLights fires_ = kNoLights;
    LastLights flies_ = kNoLights;
};

int AnyYaw();
/// Switches on one of the children, and returns which.
int ShowAnyVariant(const engine::SceneObject& prop);
/// Picks the parts of a building from its groups of variants.
void AssembleBuilding(const engine::SceneObject& building);

} // namespace game
