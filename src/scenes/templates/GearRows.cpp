/*
 * Builds the rows that list armour and weapons, and the cards that show a single piece of armour,
 * a weapon or an item. For armour and weapons, LayOutRow or LayOutCard fills the fields common to
 * both panels and returns an empty grid, and the AddFigures overload for the panel's type then
 * puts the numbers in it. The panel must be on the root before that, since the layout writes into
 * it. A row's tap calls a method of its panel, while a card's button gets no action here.
 */
#include "scenes/templates/GearRows.h"

#include "heroes/ArmourPanel.h"
#include "heroes/ItemPanel.h"
#include "heroes/WeaponPanel.h"
#include "scenes/heroes/Captions.h"
#include "scenes/kit/Kit.h"

namespace game::scenes {

using namespace kit;

namespace {

constexpr Vec2 kRowSize{640, 236};
constexpr float kPadding = 18;
/// A row's figures take the whole width of their cells, so that a weight such as "10.5" keeps the body size.
constexpr Vec2 kRowFigure{160, 54};
// The width repeats the 146 of the grid cells in LayOutCard, so change the two together.
constexpr Vec2 kCardFigure{146, 54};
/// A card flies over the battlefield, so nothing may show through it.
constexpr engine::Color kCardTint = kIdleTint.WithAlpha(1);
constexpr TextLook kNameLook = text::kBody.Outlined().OneLine();

/// The face is a grey card. The rules tint it teal, or leave it white, which shows its golden rim.
void AddFace(SceneObject& root, Vec2 size, engine::Color tint)
{
    engine::UiRect::Of(root).Place(Center(size));
    root.Add<engine::Image>(engine::Sprite("heroes/card")).SetColor(tint);
}

/// Dark gear needs a light behind it.
engine::Image& AddPicture(SceneObject& root, const Placement& place)
{
    SceneObject& box = AddBox(root, "Display", place);
    // The margin of -24 lets the glow reach 24 past the box on every side. It is added before the
    // picture so that it lies behind it.
    AddImage(box, "Glow", Fill(-24), "kit/glow", engine::kWhite.WithAlpha(0.45f));
    return AddIcon(box, "Picture", Fill());
}

SceneObject& AddShade(SceneObject& root)
{
    // Uses the face's own sprite, so that the shade has the same outline as the card. The lock is
    // its child, so switching the shade on or off does the same to the lock.
    SceneObject& shade = AddImage(root, "TintBar", Fill(), "heroes/card", color::kBackdrop.WithAlpha(0.5f)).Object();
    AddIcon(shade, "Lock", TopRight(Vec2(56), Vec2(14)), "icons/lock");
    shade.SetActive(false);
    return shade;
}

SceneObject& AddNewMark(SceneObject& root)
{
    SceneObject& mark = AddIcon(root, "New", TopRight(Vec2(110), {-16, 40}), "icons/new").Object();
    mark.SetActive(false);
    return mark;
}

// The order sets what covers what: the shade dims the equipped mark, while the New mark is added
// after it and stays bright.
void AddMarks(SceneObject& root, GearPanel& panel)
{
    SceneObject& marker = AddBox(root, "Equipped");
    AddPanel(marker, "Rim", Fill(), PanelLook::Outline).Get<engine::Image>().SetColor(color::kGold);
    AddIcon(marker, "Tick", TopLeft(Vec2(52), {kPadding, 14}), "icons/tick");
    AddLabel(marker, "Caption", TopBand(56, 12, 84), caption::kEquipped, kNameLook.Left().Tinted(color::kGold));
    marker.SetActive(false);
    panel.equipped = marker;
    panel.tintBar = AddShade(root);
    panel.newItem = AddNewMark(root);
}

/// Returns the box for the figures.
SceneObject& LayOutRow(SceneObject& root, GearPanel& panel)
{
    // Kept free on the right for the figures, whose grid takes 330 + 18 = 348. The stars stop at
    // this margin and the picture 8 before it.
    constexpr float kFiguresRoom = 350;
    // The row is left switched off, so whoever uses it must switch it on. A card is not.
    root.SetActive(false);
    AddFace(root, kRowSize, kIdleTint);
    // The margins run left, top, right, bottom. The bottom one is 236 - 68 = 168, which leaves the
    // name a band from 12 to 68.
    panel.panelName = AddLabel(root, "Name", Fill({kGap, 12, 76, kRowSize.y - 68}), {}, kNameLook.Left());
    panel.spriteRend = AddPicture(root, Fill({kPadding, 60, kFiguresRoom + 8, 46}));
    panel.stars = AddStars(root, "Stars", Fill({10, kRowSize.y - 54, kFiguresRoom, 14}), 32, engine::Align::Center);
    // Two cells of 160 and a gap of 8 take 328 of the 330, and two rows of 66 with the gap take
    // exactly 140. That is room for a weapon's four figures and no more.
    SceneObject& figures = AddGrid(root, "Figures", BottomRight({330, 140}, {kPadding, 22}), {kRowFigure.x, 66}, 2, 8);
    // Comes after the grid, so that the shade also covers the figures, even though they are put
    // into the grid later.
    AddMarks(root, panel);
    return figures;
}

/// Returns the label of the name.
engine::Label& BeginCard(SceneObject& root)
{
    AddFace(root, kLootCardSize, kCardTint);
    MakeButton(root).greys = false;
    return AddLabel(root, "Name", TopBand(56, 14, kPadding), {}, kNameLook);
}

SceneObject& LayOutCard(SceneObject& root, GearPanel& panel)
{
    panel.panelName = BeginCard(root);
    panel.spriteRend = AddPicture(root, Top({280, 180}, {0, 66}));
    panel.stars = AddStars(root, "Stars", TopBand(40, 236, kPadding), 40, engine::Align::Center);
    // Two cells of 146 and a gap of 6 take 298 of the 300, and two rows of 56 with the gap take
    // 118 of the 120.
    SceneObject& figures = AddGrid(root, "Figures", Bottom({300, 120}, {0, 20}), {146, 56}, 2, 6);
    AddMarks(root, panel);
    return figures;
}

// The value's left margin follows the cell's height: 54 * 1.06 = 57.24, which leaves about 103 of
// a row's 160 and 89 of a card's 146 for the text.
Readout AddFigure(SceneObject& figures, Vec2 size, std::string name, std::string_view icon)
{
    const Readout figure = AddStat(figures, std::move(name), Sized(size.x, size.y), icon);
    figure.value.SetFontSize(kBodyTextSize);
    // The figure starts just past the icon, so that a weight such as "10.5" has the room for the body's size.
    figure.value.GetRect().Place(Fill({size.y * 1.06f, 0, 0, 0}));
    return figure;
}

// Overloaded on the panel's type, so that RowTemplate can make the same call for either kind.
// Armour keeps its icons as well as its values, while a weapon keeps only the values.
void AddFigures(SceneObject& figures, Vec2 size, ArmourPanel& panel)
{
    const Readout defence = AddFigure(figures, size, "Defence", "icons/defence");
    panel.defIcon = defence.icon.Object();
    panel.panelDef = defence.value;
    const Readout accuracy = AddFigure(figures, size, "Accuracy", "icons/accuracy");
    panel.accIcon = accuracy.icon.Object();
    panel.panelAcc = accuracy.value;
}

void AddFigures(SceneObject& figures, Vec2 size, WeaponPanel& panel)
{
    panel.panelDmg = AddFigure(figures, size, "Damage", "icons/damage").value;
    panel.panelBurst = AddFigure(figures, size, "Burst", "icons/burst").value;
    panel.panelRange = AddFigure(figures, size, "Range", "icons/range").value;
    panel.panelKg = AddFigure(figures, size, "Weight", "icons/weight").value;
}

template <class Panel>
engine::Template RowTemplate(std::string name, void (Panel::*onTap)())
{
    return {std::move(name), [onTap](SceneObject& root) {
                auto& panel = root.Add<Panel>();
                AddFigures(LayOutRow(root, panel), kRowFigure, panel);
                // The handler refers to the panel, which sits on the same root as the button, and
                // holds its own copy of the method pointer.
                MakeButton(root, [&panel, onTap] { (panel.*onTap)(); }).greys = false;
            }};
}

} // namespace

engine::Template ArmourRowTemplate()
{
    return RowTemplate("ArmourRow", &ArmourPanel::SwitchArmour);
}

engine::Template WeaponRowTemplate()
{
    return RowTemplate("WeaponRow", &WeaponPanel::SwitchWeapon);
}

void BuildArmourCard(SceneObject& root)
{
    auto& panel = root.Add<ArmourPanel>();
    AddFigures(LayOutCard(root, panel), kCardFigure, panel);
}

void BuildWeaponCard(SceneObject& root)
{
    auto& panel = root.Add<WeaponPanel>();
    AddFigures(LayOutCard(root, panel), kCardFigure, panel);
}

// An item has no stars, figures or equipped mark, so this goes without LayOutCard and AddMarks. It
// adds the shade and the New mark itself, last and in the same order.
void BuildItemCard(SceneObject& root)
{
    auto& panel = root.Add<ItemPanel>();
    panel.panelName = BeginCard(root);
    panel.itemSpriteRend = AddPicture(root, Center(Vec2(230), {0, 10}));
    panel.panelQty = AddLabel(root, "Quantity", BottomBand(76, 22, kPadding), {}, text::kNumber.Size(64));
    panel.tintBar = AddShade(root);
    panel.newItem = AddNewMark(root);
}

} // namespace game::scenes
