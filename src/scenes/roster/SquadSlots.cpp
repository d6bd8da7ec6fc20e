/*
 * Builds the squad part of the roster screen: a band of totals and, under it, a row of slots that
 * act as buttons. AddSquadSlots makes the totals first, then the slots, and last the selection
 * frame, which hangs on the first slot. Each slot carries a Hero_Stencil that is handed the
 * labels, images and model stand made for it, while SquadSetup receives the slots, the totals and
 * the frame. The buttons keep a reference to the SquadSetup, so it must live at least as long as
 * they do.
 */
#include "core/effects/ColorBlinker.h"
#include "core/effects/SizeBlinker.h"
#include "engine/render/Camera.h"
#include "engine/render/Showcase.h"
#include "engine/ui/Picking.h"
#include "missions/Hero_Stencil.h"
#include "missions/SquadSetup.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/Captions.h"
#include "scenes/panels/DailyBonusLadder.h"
#include "scenes/roster/RosterPanels.h"

namespace game::scenes {

using namespace kit;

namespace {

// The totals have 326 - 210 = 116 units of height before the slots begin, and the slots end at 326
// + 700 = 1026.
constexpr float kTotalsTop = 210;
constexpr float kSlotsTop = 326;
constexpr float kSlotHeight = 700;
constexpr float kSlotGap = 12;

/// Keeps its object where the camera sees its parent's spot of the canvas, and shows it from the same angle anywhere.
class FigureStand : public engine::Behaviour {
    // Works out position, angle and scale afresh on each call, so the figure follows when either
    // the camera or the slot moves.
    void OnAfterFrame() override
    {
        constexpr float kDistance = 9;
        constexpr float kScale = 0.62f;
        constexpr engine::Vec3 kPose{0, 164, 0};
        constexpr float kSeenFromAbove = -6;

        const engine::Camera& camera = *engine::Camera::Main();
        const engine::Vec3 spot = camera.ViewportToWorld(engine::ViewportPointOf(*Object().Parent()), kDistance);
        const engine::Quat lineOfSight = engine::LookRotation(spot - camera.Object().Position());
        Object().SetPosition(spot);
        // Read from the right: the figure is first turned 164 degrees about its upright axis, then
        // tilted by 6, then aligned with the line of sight. In another order the tilt would be
        // about the wrong axis.
        Object().SetRotation(lineOfSight * engine::Euler(kSeenFromAbove, 0, 0) * engine::Euler(kPose));
        Object().SetLocalScale(kScale);
    }
};

void AddTotals(SceneObject& screen, SquadSetup& setup)
{
    SceneObject& totals = AddBox(screen, "Totals", TopBand(kChipSize.y, kTotalsTop, kMargin));
    SceneObject& power = AddPanel(totals, "SquadPower", Left({400, kChipSize.y}), PanelLook::Well);
    setup.squadPowerText = AddStat(power, "Total", Fill({16, 10, kGap, 10}), "icons/power", caption::kSquadPower).value;
    SceneObject& cost = AddPanel(totals, "SquadCost", Right({490, kChipSize.y}), PanelLook::Well);
    const Readout costTotal = AddStat(cost, "Total", Fill({16, 10, kGap, 10}), "icons/cost", caption::kSquadCost);
    setup.squadCostText = costTotal.value;
    constexpr float kCostWidth = 210;
    costTotal.value.GetRect().Place(Right({kCostWidth, 76}));
    // Leaves the caption the space between the icon's side and the 210 units that the value takes
    // on the right. It relies on AddStat naming that child "Caption".
    costTotal.object.FindChild("Caption")->Get<engine::UiRect>().Place(Fill({kChipSize.y, 0, kCostWidth, 0}));
    // Added disabled, so the cost does not pulse until something enables it.
    auto& pulse = costTotal.object.AddDisabled<SizeBlinker>();
    pulse.scaleSize = 1.15f;
    pulse.repeater = 6;

    // The icons are small, but the row that opens the bonus's time left is a whole touch target high.
    SceneObject& boosts = AddRow(totals, "Boosts", Center({250, kTouchSize}, {-45, 0}), 4);
    setup.bonusIconsGroup = boosts;
    setup.bonusIcons = AddBonusIcons(boosts);
}

/// The order of the children is that of Hero_Stencil::HeroPanel.
void AddHeroLabels(SceneObject& labels, Hero_Stencil& preview)
{
    SceneObject& panel = AddBox(labels, "Hero");
    // Only the name is handed over by reference. The other labels and icons are not, which is why
    // their order matters.
    preview.heroName = AddLabel(panel, "Name", BottomBand(60, 84, 10), {}, text::kHeading.Size(46).OneLine());
    AddLabel(panel, "Rank", TopRight({70, 56}, {10, 16}), {}, text::kNumber.Size(46).Left());
    AddLabel(panel, "Power", Bottom({116, 56}, {30, 24}), {}, text::kNumber.Size(46).Left());
    AddIcon(panel, "RankIcon", TopRight(Vec2(50), {82, 19}), "icons/rank");
    AddIcon(panel, "PowerIcon", Bottom(Vec2(50), {-58, 27}), "icons/power");
    SceneObject& flag = AddIcon(panel, "RankUpReady", TopRight(Vec2(76), {12, 80}), "icons/up").Object();
    flag.Add<SizeBlinker>().scaleSize = 1.2f;
    // Hidden at first, while "Vacant" stays active, so a new slot reads as empty.
    panel.SetActive(false);
}

/// The order of the children is that of HeroPreview::TextBox.
void AddSlotLabels(SceneObject& slot, Hero_Stencil& preview)
{
    SceneObject& labels = AddBox(slot, "Labels");
    preview.squadMemberTextBox = labels;

    SceneObject& vacant = AddBox(labels, "Vacant");
    AddIcon(vacant, "Outline", Center({170, 370}, {0, 10}), "roster/vacant").SetAlpha(0.4f);
    AddIcon(vacant, "Plus", Center(Vec2(84), {0, 40}), "icons/plus");
    AddLabel(vacant, "Prompt", BottomBand(70, 50, 10), caption::kVacantSlot, text::kQuiet.OneLine());

    AddHeroLabels(labels, preview);
    preview._heroSprite = AddIcon(labels, "Class", TopLeft(Vec2(68), {12, 12}));
    AddStars(labels, "Stars", BottomBand(36, 156, 8), 33, engine::Align::Center);
}

SceneObject& AddSlot(SceneObject& row, SquadSetup& setup, int index)
{
    SceneObject& slot = AddPanel(row, "Slot" + std::to_string(index), Sized(220, kSlotHeight), PanelLook::Well);
    // The index is copied into the handler and runs from 0 to SquadSetup::kSlots - 1.
    MakeButton(slot, [&setup, index] { setup.ItemSelected(index); }).greys = false;

    // Added disabled and filled in afterwards, so its references are complete by the time it is
    // enabled.
    auto& preview = slot.AddDisabled<Hero_Stencil>();
    preview.squadMember = index;
    preview.defaultColor = color::kRaised;

    SceneObject& window = AddBox(slot, "Window", Fill(6));
    // The clip is on the window alone, so it does not cut the labels, which are children of the
    // slot.
    window.Add<engine::UiClip>();
    preview._heroColor = AddImage(window, "Alcove", Fill(), "roster/alcove", preview.defaultColor);
    // A point without size. FigureStand follows its parent, so moving "Feet" moves the figure: at
    // 172 it stands 26 units above the plate, which is 146 high.
    SceneObject& stand = AddBox(window, "Feet", Bottom(Vec2(0), {0, 172})).AddChild("Stand");
    stand.AddDisabled<engine::Showcase>();
    stand.Add<FigureStand>();
    preview.modelStand = stand.AddChild("Figure");
    AddImage(window, "Plate", BottomBand(146), {}, color::kBackdrop.WithAlpha(0.82f));

    AddSlotLabels(slot, preview);
    return slot;
}

} // namespace

void AddSquadSlots(SceneObject& screen, SquadSetup& setup)
{
    AddTotals(screen, setup);
    SceneObject& row = AddEvenRow(screen, "Slots", TopBand(kSlotHeight, kSlotsTop, kMargin), kSlotGap);
    for (int index = 0; index < SquadSetup::kSlots; ++index) {
        // The list keeps the slot objects, each at its own index; the Hero_Stencil is a component
        // on them.
        setup.heroStencil.at(index) = AddSlot(row, setup, index);
    }

    // Needs the first slot, so it comes after the loop. The frame reaches 6 units beyond the slot,
    // half of the gap of 12 between neighbours.
    SceneObject& frame = AddPanel(*setup.heroStencil.front(), "SelectedFrame", Fill(-6), PanelLook::Outline);
    setup.selectedFrame = frame;
    ColorBlinker& blinker = AddBlink(frame);
    blinker.objectImage->SetColor(color::kGold);
    blinker.blinkTime = 0.12f;
    blinker.repeatBlink = 3;
}

} // namespace game::scenes
