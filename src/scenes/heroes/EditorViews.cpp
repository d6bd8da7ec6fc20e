/*
 * Holds the pieces that the hero editor's views have in common: placements that mix fractions of
 * the width with fixed distances, gauges, stat cards and the paying button. A gauge is put
 * together in steps, first the trough, then its fills, then the percent, as children of one box.
 */
#include "scenes/heroes/EditorViews.h"

#include "heroes/Gauge.h"
#include "missions/SquadSetup.h"

namespace game::scenes::hero_editor {

using namespace kit;

Placement Span(float left, float right, float top, float height)
{
    // Both anchors lie on the parent's top edge, so the position is that of the band's middle: a
    // top of 0 and a height of 120 give -60.
    return {.anchorMin{left, 1}, .anchorMax{right, 1}, .position{0, -top - height / 2}, .size{0, height}};
}

Placement Pillar(float left, float right, float top, float bottom)
{
    // The size is relative to the stretched anchors. A top of 566 and a bottom of 146 give -712
    // and a shift of -210: in a parent 1600 tall that is 888, from 146 to 1034 above its foot.
    return {.anchorMin{left, 0}, .anchorMax{right, 1}, .position{0, (bottom - top) / 2}, .size{0, -top - bottom}};
}

SceneObject& AddGauge(SceneObject& parent, std::string name, const Placement& place)
{
    SceneObject& gauge = AddBox(parent, std::move(name), place);
    AddImage(gauge, "Trough", Center({kGaugeWidth + 16, 68}), "heroes/trough");
    return gauge;
}

SceneObject& AddGaugeFill(SceneObject& gauge, std::string name, engine::Color tint)
{
    // With the pivot at its left end, a fill whose length changes keeps its start in place.
    return AddImage(gauge, std::move(name), Center({kGaugeWidth, 52}).WithPivot({0, 0.5f}), "heroes/fill", tint)
        .Object();
}

engine::Label& AddGaugePercent(SceneObject& gauge)
{
    // The label rides on the end of the fill, mostly to its left.
    return AddLabel(gauge, "Percent", Center({120, 60}), {}, text::kNumber.Size(kBodyTextSize));
}

engine::Label& AddStatCard(SceneObject& parent, const std::string& name, std::string_view icon, Line caption)
{
    SceneObject& card = AddPanel(parent, name, Sized(300, 104), PanelLook::Raised);
    AddIcon(card, "Icon", Left(Vec2(68), {14, 0}), icon);
    AddLabel(card, "Caption", Fill({92, 8, 112, 12}), caption, text::kQuietBody.Left().OneLine());
    return AddLabel(card, "Value", Right({96, 80}, {16, 2}), {}, text::kNumber.Right());
}

Button AddPayButton(SceneObject& parent, std::string name, Line caption, std::string_view currencyIcon, Action onClick)
{
    Button button = AddPriceButton(parent, std::move(name), Center(kPayButtonSize), Tone::Go, caption, currencyIcon,
                                   std::move(onClick));
    // Relies on the price standing in a holder that has an image of its own.
    SceneObject& holder = *button.price->Object().Parent();
    holder.Get<engine::Image>().SetEnabled(false);
    // The tag replaces that image but is no part of the holder, so it stays put when the holder
    // moves. Taking the holder's index puts it behind the price.
    AddImage(button.object, "Tag", Center({330, 68}, {0, -28}), "kit/tag")
        .Object()
        .SetSiblingIndex(holder.SiblingIndex());
    engine::UiRect::Of(holder).Place(Center({300, 68}, {80, -28}).WithPivot({0.05f, 0.5f}));
    button.price->SetAlignment(engine::Align::Left);
    return button;
}

void ClosePopUp()
{
    // The instance is looked up at the press, so pop-ups can be built before it is set.
    SquadSetup::Instance->CloseActivePopUp();
}

} // namespace game::scenes::hero_editor
