/*
 * Builds the tent, med bay and ammo bay of the base: for each, a sign over the building in the
 * camp and a panel that starts switched off. `AddBuildings` hands the camp's data to `Base` and
 * calls `AddBuilding` once per building; that fills the panel through `FillPanel`, which adds a
 * row for each bay, and then hangs the sign with `AddSign`. The code lays out objects and stores
 * references to them in the group, bay and base scripts, whose `ButtonSelected` and `Pay` the
 * buttons call later.
 */
#include "base/BayScript.h"
#include "base/BuildingGroup.h"
#include "heroes/Gauge.h"
#include "scenes/base/BasePanels.h"
#include "scenes/base/Camp.h"
#include "scenes/base/Captions.h"
#include "scenes/kit/Kit.h"

namespace game::scenes {

using namespace kit;

namespace {

// Each top is the end of the block above plus a gap, so the bays start at kHeaderHeight + 290 +
// 126 + 3 * kGap, and a change to one height moves what lies below it.
constexpr float kPictureTop = kHeaderHeight + kGap;
constexpr float kPictureSize = 290;
constexpr float kEffectTop = kPictureTop + kPictureSize + kGap;
constexpr float kEffectHeight = 126;
constexpr float kBaysTop = kEffectTop + kEffectHeight + kGap;
constexpr float kBayHeight = 250;

// `AddBuildings` fills this by position, so the order of the fields matters: swapping `title` and
// `advice` would still compile. `name` is the stem of the object names: "Tent" gives "TentGroup"
// and "TentButton".
struct BuildingLook {
    std::string name;
    const char* icon;
    Line title;
    Line advice;
    const char* effectIcon;
    Line effect;
};

void AddPayButton(SceneObject& row, BayScript& bay)
{
    const Placement place = Right({350, 190}, {kGap + 8, 0});
    // The tick shares its place with the pay button, so it starts hidden.
    bay.fullTick = AddIcon(AddBox(row, "Full", place), "Tick", Center(Vec2(130)), "icons/tick").Object();
    bay.fullTick->SetActive(false);
    const Button pay =
        AddPriceButton(row, "PayButton", place, Tone::Grey, {}, "icons/resources", [&bay] { bay.Pay(); });
    pay.button.SetInteractable(false);
    bay.buttonGroup = pay.object;
    bay.buttonText = pay.caption;
    bay.buttonCost = pay.price;
    // The price's parent is what gets switched off, so that whatever shares it with the label
    // disappears too.
    bay.resourceCost = pay.price->Object().Parent();
    bay.resourceCost->SetActive(false);

    SceneObject& lock = AddImage(pay.object, "Locked", Bottom({250, 68}, {0, 34}), "kit/tag").Object();
    AddIcon(lock, "Lock", Left(Vec2(72), {-4, 0}), "icons/lock");
    bay.lockLevel =
        AddLabel(lock, "Level", Fill({68, 0, 16, 0}), "- - -", text::kHeading.Size(kBodyTextSize).OneLine());
    bay.locked = lock;
}

BayScript& AddBay(SceneObject& list, int bayID)
{
    SceneObject& row = AddPanel(list, "Bay" + std::to_string(bayID), Sized(1070, kBayHeight), PanelLook::Raised);
    // The script is added disabled while its references are still empty; this function,
    // `AddPayButton` and `FillPanel` fill them in.
    auto& bay = row.AddDisabled<BayScript>();
    bay.bayID = bayID;
    bay.bayLevel = AddLabel(row, "Level", TopLeft({130, 96}, {kMargin, 28}), {},
                            text::kNumber.Size(72).Left().Tinted(color::kGold));
    bay.bayLock = AddIcon(row, "Lock", TopLeft(Vec2(84), {kMargin, 34}), "icons/lock").Object();
    bay.bayLock->SetActive(false);
    bay.bayLevelUpText = AddLabel(row, "Missing", TopLeft({480, 96}, {184, 28}), {}, text::kQuiet.Left().OneLine());
    const StatBar bar = AddStatBar(row, "Progress", BottomLeft({kGaugeWidth, 64}, {80, 48}));
    bay.bayBar = bar.fill.Object();
    // A width of 0 shows an empty bar. The percentage below hangs from the bar and not from this
    // fill, so the scale does not squash it.
    bay.bayBar->SetLocalScale({0, 1, 0});
    bay.percentTxt = AddLabel(bar.object, "Percent", Center({130, 64}), {}, text::kNumber.Size(kSmallTextSize));
    AddPayButton(row, bay);
    return bay;
}

void FillPanel(BuildingGroup& group, const BuildingLook& look, Base& base)
{
    SceneObject& screen = group.Object();
    const auto close = [&base, &screen] { base.ButtonSelected(screen); };
    // Each bay adds 250 + kGap: three bays make a window of kBaysTop + 750 + 4 * kGap. The group's
    // `plan` must therefore be set by the time the panel is filled.
    const float height = kBaysTop + static_cast<float>(group.plan.bays) * (kBayHeight + kGap) + kGap;
    MakeButton(AddDimmer(screen).Object(), close);
    SceneObject& window = AddPanel(screen, "Window", Center({kSafeWidth, height}));
    AddHeader(window, look.title);
    AddCloseButton(window, close);

    SceneObject& picture =
        AddPanel(window, "Picture", TopLeft(Vec2(kPictureSize), {kMargin, kPictureTop}), PanelLook::Well);
    AddImage(picture, "Glow", Fill(), "kit/glow", color::kEdge);
    AddIcon(picture, "Icon", Fill(36), look.icon);
    group.adviceTxt = AddLabel(window, "Advice", TopRight({720, kPictureSize}, {kMargin, kPictureTop}), look.advice,
                               text::kBody.Left());
    SceneObject& effect = AddPanel(window, "Effect", TopBand(kEffectHeight, kEffectTop, 38), PanelLook::Well);
    group.effectTxt = AddStat(effect, "Stat", MiddleBand(84, 0, 36), look.effectIcon, look.effect).value;

    SceneObject& bays = AddColumn(window, "Bays", Fill({0, kBaysTop, 0, 0}));
    for (int bayID = 1; bayID <= group.plan.bays; ++bayID) {
        BayScript& bay = AddBay(bays, bayID);
        // `AddBay` leaves these two references unset, as it knows neither script. IDs count from 1
        // and the bays are appended in that order.
        bay.baseScript = base;
        bay.groupScript = group;
        group.bays.emplace_back(bay);
    }
}

/// Returns the label of the level.
engine::Label& AddSign(SceneObject& screen, const CampBuilding& building, const BuildingLook& look,
                       BuildingGroup& group, Base& base)
{
    // The tap area is centred 50 units below the building's point: for a point at {100, 300} it
    // spans 30 to 470 in height, with the sign along its bottom edge.
    SceneObject& area = AddBox(screen, look.name + "Button", Center({440, 440}, building.onCanvas - Vec2(0, 50)));
    MakeButton(area, [&base, &group] { base.ButtonSelected(group.Object()); }).greys = false;
    SceneObject& sign = AddImage(area, "Sign", Bottom({380, kChipSize.y}), "kit/chip").Object();
    AddPulse(sign, 1.1f);
    group.building = sign;
    AddLabel(sign, "Name", Fill({112, 0, 28, 0}), look.title, text::kHeading.Size(46).OneLine());
    SceneObject& medal = AddIcon(sign, "Medal", Left(Vec2(116), {-10, 0}), "base/medal").Object();
    return AddLabel(medal, "Level", Fill(18), {}, text::kNumber);
}

// `level` is an out parameter, set to the label on the sign's medal. The panel is switched off
// before the group is added to it, and `FillPanel` needs that group's `plan`.
template <class Group>
Group& AddBuilding(SceneObject& screen, const CampBuilding& building, const BuildingLook& look, Base& base,
                   Base::LabelRef& level)
{
    SceneObject& panel = AddScreen(screen, look.name + "Group", order::kMenu);
    panel.SetActive(false);
    auto& group = panel.Add<Group>();
    FillPanel(group, look, base);
    level = AddSign(screen, building, look, group, base);
    return group;
}

} // namespace

void AddBuildings(SceneObject& screen, const Camp& camp, Base& base)
{
    using namespace caption;

    // The extensions keep the order in which levels add them, which the scripts get unchanged.
    base.tents = camp.tent.extensions;
    base.medBays = camp.medBay.extensions;
    base.ammoBays = camp.ammoBay.extensions;
    base.greenButton = ButtonSprite(Tone::Go);
    base.grayButton = ButtonSprite(Tone::Grey);
    base.tentGroupScript = AddBuilding<TentGroup>(
        screen, camp.tent, {"Tent", "icons/tent", kTentTitle, kAboutTents, "icons/squad", kRosterSize}, base,
        base.tentLevel);
    base.medBayGroupScript = AddBuilding<MedBayGroup>(
        screen, camp.medBay, {"MedBay", "icons/medBay", kMedBayTitle, kAboutMedBay, "icons/clock", kRecoveryTime}, base,
        base.medBayLevel);
    base.ammoBayGroupScript = AddBuilding<AmmoBayGroup>(
        screen, camp.ammoBay, {"AmmoBay", "icons/ammoBay", kAmmoBayTitle, kAboutAmmoBay, "icons/cost", kSquadCostLimit},
        base, base.ammoBayLevel);
}

} // namespace game::scenes
