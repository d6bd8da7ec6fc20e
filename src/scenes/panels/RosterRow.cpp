/*
 * Describes a hero's row as a template in two text sizes. Both public functions go through
 * RowTemplate, whose builder puts a `RosterPanel` on the row's root and lets the helpers make the
 * parts and store them in it. The name, the face and the figures get no content here, and the
 * buttons call back into the same `RosterPanel`.
 */
#include "scenes/panels/RosterRow.h"

#include "missions/RosterPanel.h"
#include "scenes/kit/Kit.h"

namespace game::scenes {

using namespace kit;

namespace {

constexpr float kRowHeight = 200;
// The portrait ends at 18 + 168 = 186, so the texts begin 34 to its right.
constexpr float kTextLeft = 220;
constexpr Vec2 kRowButtonSize{kTouchSize, 140};

void AddPortrait(SceneObject& root, RosterPanel& row)
{
    SceneObject& frame = AddPanel(root, "Portrait", Left(Vec2(168), {18, 0}), PanelLook::Well);
    row.faceSprite = AddIcon(frame, "Face", Fill(6)).Object();
    row.classSprite = AddIcon(frame, "Class", BottomRight(Vec2(72), {-20, -8})).Object();
}

/// How large a row's small texts are.
enum class RowText { Small, Body };

void AddFigures(SceneObject& root, RosterPanel& row, RowText size)
{
    // A stat's figure is as large as its height allows.
    const float height = size == RowText::Body ? 74 : 64;
    // Larger figures need wider stats. At the small size 160 + 204 + 180 and two spacings of 8
    // make 560; at the body size each stat gains 16, which makes 608 and is why the row's width
    // adds 3 * widen.
    const float widen = size == RowText::Body ? 16 : 0;
    row.panelName = AddLabel(root, "Name", TopLeft({330, 76}, {kTextLeft, 20}), {}, text::kHeading.Left().OneLine());
    // The name is 330 wide from kTextLeft, so the stars begin 6 after its end.
    row.stars = AddStars(root, "Stars", TopLeft({220, 44}, {kTextLeft + 336, 36}), 36);

    SceneObject& stats =
        AddRow(root, "Stats", BottomLeft({560 + 3 * widen, height}, {kTextLeft, 30}), 8, engine::Align::Left);
    row.panelRank = AddStat(stats, "Rank", Sized(160 + widen, height), "icons/rank").value;
    row.panelPower = AddStat(stats, "Power", Sized(204 + widen, height), "icons/power").value;
    row.panelCost = AddStat(stats, "Cost", Sized(180 + widen, height), "icons/cost").value;
}

void AddTint(SceneObject& root, RosterPanel& row, RowText size)
{
    engine::Image& tint = AddPanel(root, "Tint", Fill(), PanelLook::Tintable).Get<engine::Image>();
    tint.SetColor(color::kBackdrop.WithAlpha(0.2f));
    // The tint covers the whole row and must not catch the taps meant for it.
    tint.takesTaps = false;
    row.tintBar = tint.Object();
    // The editor lists its partners a twenty-fifth smaller than the rows are built.
    constexpr float kPartnerText = kBodyTextSize / 0.96f;
    // kPartnerText makes up for the smaller scale: were the body's size 48, the text would be
    // built at 50 and shown at 50 * 0.96 = 48.
    const bool body = size == RowText::Body;
    AddLabel(tint.Object(), "Reason", Right({body ? 400.0f : 290.0f, 170}, {kGap, 0}), {},
             (body ? text::kBody.Size(kPartnerText) : text::kSmall).Outlined())
        .Object()
        .SetActive(false);
}

// The add, remove and med bay buttons share the outer place, so whoever switches one on must
// switch the others off. The row starts with add. The edit button has the inner place, 12 to the
// left of the outer one, to itself.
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

// The builder outlives this call, so it captures `size` by value.
engine::Template RowTemplate(std::string name, RowText size)
{
    return {std::move(name), [size](SceneObject& root) {
                root.SetActive(false);
                engine::UiRect::Of(root).Place(Sized(kSafeWidth - 2 * kGap, kRowHeight));
                root.Add<engine::Image>(engine::Sprite("kit/tintable"));

                auto& row = root.Add<RosterPanel>();
                AddPortrait(root, row);
                AddFigures(root, row, size);
                AddTint(root, row, size);
                row.highlight = AddPanel(root, "Highlight", Fill(), PanelLook::Outline);
                // The buttons come last, after the tint and the outline, both of which fill the
                // row.
                AddButtons(root, row);
            }};
}

} // namespace

engine::Template RosterRowTemplate()
{
    return RowTemplate("RosterRow", RowText::Small);
}

engine::Template PartnerRowTemplate()
{
    return RowTemplate("PartnerRow", RowText::Body);
}

} // namespace game::scenes
