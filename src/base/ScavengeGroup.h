#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

#include <array>
#include <vector>

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace game {

class Base;

/// A province's button on the scavenging map. Its child 0 is the label of its stars.
class ScavengeRegion : public engine::Behaviour {
public:
    /// Also the place of its colour in a RegionMaskColor.
    enum Status { kLocked, kAvailable, kSelected };

    /// The province, which is also its price in gold.
    int regionID = 1;
    int regionCountryNum = 1;
    int regionStarNum = 1;
    int regionStarType = 1;
    Status regionStatus = kLocked;
    engine::Ref<engine::Image> regionMask;
};

/// The colours of one country's provinces.
struct RegionMaskColor {
    std::array<engine::Color, 3> maskStatus;
};

/// The scavenging map. The player picks among the provinces reached and pays their numbers in gold for a crate of
/// resources and one weapon for each.
class ScavengeGroup : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using LabelRef = engine::Ref<engine::Label>;

    /// From the row of masks to the row of buttons.
    static constexpr engine::Vec2 kButtonsOffset{75, -150};

    void SelectProvince(ScavengeRegion& regionScript);
    void BuyScavenge() const;
    /// Puts the crate's screen in place of the base's, or the other way round.
    void ShowCrate(bool shown) const;

    engine::Ref<Base> baseScript;

    // The map. Child k of either row belongs to province k + 1.
    ObjectRef regionMasksGroup;
    ObjectRef regionButtonsGroup;
    /// By country - 1.
    std::vector<RegionMaskColor> mapColors;
    /// The face of a locked region, then one for each star type.
    std::vector<engine::Sprite> buttonSprites;

    // The summary. The pairs are the low and the high end of the selection.
    LabelRef resourceQtyTxt;
    LabelRef itemquantityTxt;
    ObjectRef itemdash;
    std::array<engine::Ref<engine::Image>, 2> itemstars;
    std::array<LabelRef, 2> itemrarityTxt;
    /// They stand in one row with a star for each province.
    std::array<ObjectRef, 2> starBrackets;
    ObjectRef scavengeButton;
    LabelRef scavengeCostTxt;
    engine::Ref<engine::Button> costButton;

    // The two screens.
    ObjectRef scavengeBg;
    ObjectRef scavengeCanvas;
    ObjectRef scavengeCrate;
    ObjectRef baseCanvas;
    ObjectRef playerStencil;

private:
    /// What the selected regions come to.
    struct Selection {
        /// The resources found in a region lie between these, times its number.
        static constexpr int kLeanFind = 100;
        static constexpr int kRichFind = 500;

        int count = 0;
        int cost = 0;
        /// The most stars.
        int highest = 0;
        int lowestRegion = 0;
        int highestRegion = 0;

        int LeastResources() const { return lowestRegion * count * kLeanFind; }
        int MostResources() const { return highestRegion * count * kRichFind; }
    };

    void OnActivate() override;
    void OnDeactivate() override;
    engine::Routine SwitchOnRegions();
    ScavengeRegion& Region(int province) const;
    void SetStatus(ScavengeRegion& region, ScavengeRegion::Status status) const;
    Selection Selected() const;
    void ShowSummary() const;
    void ShowStarRange(const Selection& selection) const;
};

} // namespace game
