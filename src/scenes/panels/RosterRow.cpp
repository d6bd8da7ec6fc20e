#include "scenes/panels/RosterRow.h"

#include "missions/RosterPanel.h"
#include "scenes/kit/Kit.h"

namespace game::scenes {

using namespace kit;

namespace {

constexpr float kRowHeight = 200;
constexpr float kTextLeft = 220;
constexpr Vec2 kRowButtonSize{kTouchSize, 140};

void AddPortrait(SceneObject& root, RosterPanel& row)
{
    SceneObject& frame = AddPanel(root, "Portrait", Left(Vec2(168), {18, 0}), PanelLook::Well);
    row.faceSprite = AddIcon(frame, "Face", Fill(6)).Object();
    row.classSprite = AddIcon(frame, "Class", BottomRight(Vec2(72), {-20, -8})).Object();
}

void AddFigures(SceneObject& root, RosterPanel& row)
{
    row.panelName = AddLabel(root, "Name", TopLeft({330, 76}, {kTextLeft, 20}), {}, text::kHeading.Left().OneLine());
    row.stars = AddStars(root, "Stars", TopLeft({220, 44}, {kTextLeft + 336, 36}), 36);

    SceneObject& stats = AddRow(root, "Stats", BottomLeft({560, 64}, {kTextLeft, 30}), 8, engine::Align::Left);
    row.panelRank = AddStat(stats, "Rank", Sized(160, 64), "icons/rank").value;
    row.panelPower = AddStat(stats, "Power", Sized(204, 64), "icons/power").value;
    row.panelCost = AddStat(stats, "Cost", Sized(180, 64), "icons/cost").value;
}

void AddTint(SceneObject& root, RosterPanel& row)
{
    engine::Image& tint = AddPanel(root, "Tint", Fill(), PanelLook::Tintable).Get<engine::Image>();
    tint.SetColor(color::kBackdrop.WithAlpha(0.2f));
    tint.takesTaps = false;
    row.tintBar = tint.Object();
    AddLabel(tint.Object(), "Reason", Right({290, 170}, {kGap, 0}), {}, text::kSmall.Outlined())
        .Object()
        .SetActive(false);
}

void AddButtons(SceneObject& root, RosterPanel& row)
{
    const Placement outer = Right(kRowButtonSize, {kGap, 0});
    const Placement inner = Right(kRowButtonSize, {kGap + kTouchSize + 12, 0});
    const auto edit = [&row] { row.EditHero(); };
    row.editButton = AddIconButton(root, "EditButton", inner, "icons/edit", edit).object;
    row.addButton = AddIconButton(root, "AddButton", outer, "icons/plus", [&row] { row.AddHero(); }, Tone::Go).object;
    row.removeButton =
        AddIconButton(root, "RemoveButton", outer, "icons/minus", [&row] { row.RemoveHero(); }, Tone::Refuse).object;
    // The editor is where a hero's recovery is shown and can be cut short.
    row.medBayButton = AddIconButton(root, "MedBayButton", outer, "icons/medBay", edit, Tone::Grey).object;
    row.removeButton->SetActive(false);
    row.medBayButton->SetActive(false);
}

} // namespace

engine::Template RosterRowTemplate()
{
    return {"RosterRow", [](SceneObject& root) {
                root.SetActive(false);
                engine::UiRect::Of(root).Place(Sized(kSafeWidth - 2 * kGap, kRowHeight));
                root.Add<engine::Image>(engine::Sprite("kit/tintable"));

                auto& row = root.Add<RosterPanel>();
                AddPortrait(root, row);
                AddFigures(root, row);
                AddTint(root, row);
                row.highlight = AddPanel(root, "Highlight", Fill(), PanelLook::Outline);
                AddButtons(root, row);
            }};
}

} // namespace game::scenes
