/*
 * Builds the widgets that take input: scrolling lists, dropdowns, sliders, check buttons and text
 * fields. Each function assembles child objects and, except for the check button, hands them to an
 * engine component that drives them. A dropdown gets BuildOptionList as its builder; the list that
 * this makes calls back into the dropdown to close it or set its value, and a Follower keeps the
 * list beside its field. Sliders and text fields get their first value last, once their parts are
 * connected.
 */
#include "scenes/kit/Inputs.h"

#include "engine/ui/Picking.h"
#include "engine/ui/UiGroup.h"
#include "scenes/kit/Follower.h"
#include "scenes/kit/Panels.h"

#include <algorithm>

namespace game::kit {
namespace {

constexpr TextLook kOptionText = text::kBody.Size(46).Left().OneLine();

// Without an image name the face is clear but still takes taps, which list views and sliders use
// to be tappable between their visible parts.
SceneObject& AddTappable(SceneObject& parent, std::string name, const Placement& place, std::string_view image)
{
    engine::Image& face =
        AddImage(parent, std::move(name), place, image, image.empty() ? engine::kClear : engine::kWhite);
    face.takesTaps = true;
    return face.Object();
}

SceneObject& AddRowContainer(SceneObject& window, const ListOptions& options)
{
    const bool vertical = options.axis == engine::Axis::Vertical;
    // Read once, here, so the window must already have its size.
    const Vec2 half = window.Get<engine::UiRect>().Size() / 2.0f;
    // Pins the content's leading edge to the window's. In a vertical list with a window 600 high,
    // the content hangs from the middle line, raised by 300 and with its pivot at the top, so it
    // grows downward as rows arrive.
    const Placement place = vertical ? Placement{{0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, half.y}, Vec2(0)}
                                     : Placement{{0.5f, 0}, {0.5f, 1}, {0, 0.5f}, {-half.x, 0}, Vec2(0)};
    SceneObject& content = AddBox(window, "Content", place);
    // A cell width of 0 or less means a single line of rows instead of a grid.
    if (options.cellSize.x > 0) {
        content.Add<engine::GridLayout>(options.cellSize);
    } else {
        content.Add<engine::LineLayout>(options.axis).stretchesAcross = options.stretchesRows;
    }

    // Finds whichever of the two layouts was added, through their shared base.
    auto& layout = content.Get<engine::Layout>();
    layout.spacing = options.spacing;
    layout.padding = Insets::All(options.padding);
    // The content fits its rows only along the scrolling axis; across it, the anchors stretch it
    // to the window.
    layout.fitsHeight = vertical;
    layout.fitsWidth = !vertical;
    layout.countsScale = true;
    return content;
}

engine::UiRect& AddThumb(SceneObject& view, bool vertical)
{
    constexpr float kWidth = 10;

    // Moved in by half its width, the strip lies flush with the edge. The negative height shortens
    // it by half of kGap at either end.
    const Placement rightEdge{
        .anchorMin = {1, 0}, .anchorMax = {1, 1}, .position = {-kWidth / 2, 0}, .size = {kWidth, -kGap}};
    SceneObject& track = AddBox(view, "Scrollbar", vertical ? rightEdge : BottomBand(kWidth, 0, kGap / 2));
    return AddImage(track, "Thumb", Fill(), "kit/thumb").GetRect();
}

void AddOption(SceneObject& sheet, engine::Dropdown& dropdown, int index, Vec2 size)
{
    // Settled when the list is built, so the highlight shows the value at the time of opening.
    const bool chosen = index == dropdown.Value();
    SceneObject& row =
        AddTappable(sheet, "Option" + std::to_string(index), Center(size), chosen ? "kit/tabLit" : "kit/raised");
    engine::Label& label = AddLabel(row, "Caption", Fill({32, 8, kGap, 16}), dropdown.OptionText(index));
    // The item label serves as a template: restyling it changes the options of lists built
    // afterwards.
    label.SetStyle(dropdown.itemLabel->Style());
    MakeButton(row, [&dropdown, index] {
        dropdown.Close();
        dropdown.SetValue(index);
    });
}

/// Unfolds under the dropdown, or as near to that as the screen allows.
/// The field's rectangle in the list's canvas.
engine::Rect FieldIn(const SceneObject& list, const engine::Dropdown& dropdown)
{
    const engine::Rect seen = engine::ViewportBoundsOf(dropdown.Object());
    // The field and the list lie on different canvases, so the corners pass through viewport
    // coordinates, which both share.
    return {engine::ViewportToLocal(list, seen.min), engine::ViewportToLocal(list, seen.max)};
}

/// Under the field, and inside the screen.
Vec2 SheetCenter(const SceneObject& list, const engine::Rect& field, Vec2 size)
{
    // How far the sheet's center may move from the screen's. On a canvas 1000 high a sheet of 600
    // has a reach of 200: under a field whose lower edge is at -150 it would center at -450, but
    // is held at -200. A sheet larger than the canvas gets 0 and stays in the middle, which also
    // keeps the clamp's bounds in order.
    const Vec2 reach = glm::max((list.Get<engine::Canvas>().Size() - size) / 2.0f, 0.0f);
    return glm::clamp(Vec2(field.Center().x, field.min.y - size.y / 2), -reach, reach);
}

SceneObject& BuildOptionList(engine::Dropdown& dropdown)
{
    constexpr float kLeastWidth = 460;
    constexpr float kRowGap = 6;
    constexpr float kDimming = 0.4f;

    SceneObject& list = AddScreen(dropdown.Object(), "OptionList", order::kDropdown);
    engine::Image& catcher = AddDimmer(list);
    catcher.SetAlpha(kDimming);
    // The dimmer covers what lies around the sheet, so a tap beside the options closes the list
    // and leaves the value alone.
    engine::Button& beside = MakeButton(catcher.Object(), [&dropdown] { dropdown.Close(); });
    beside.sinks = false;
    beside.answersBack = true;

    const engine::Rect field = FieldIn(list, dropdown);
    const Vec2 rowSize(std::max(field.Size().x, kLeastWidth), kTouchSize);
    const auto rows = static_cast<float>(dropdown.OptionCount());
    // Counts a gap for each row, though the last one has none after it; with the extra 8 this
    // leaves 14 beyond the two kGap margins.
    const Vec2 size(rowSize.x + 2 * kGap, rows * (rowSize.y + kRowGap) + 2 * kGap + 8);

    SceneObject& sheet = AddPanel(list, "Options", Center(size, SheetCenter(list, field, size)));
    sheet.Add<engine::LineLayout>(engine::Axis::Vertical).spacing = kRowGap;
    for (int i = 0; i < dropdown.OptionCount(); ++i) {
        AddOption(sheet, dropdown, i, rowSize);
    }
    // The screen is laid out anew when the picture folds or unfolds, or the window changes, while the list is open:
    // the list keeps to its field.
    list.Add<Follower>([&list, &sheet, &dropdown, size, placed = SheetCenter(list, field, size)]() mutable {
        const Vec2 center = SheetCenter(list, FieldIn(list, dropdown), size);
        // This runs after every frame, so the sheet is placed again only when its center has
        // moved. Its size stays as it was on opening, even if the field's width changes.
        if (center != placed) {
            placed = center;
            engine::UiRect::Of(sheet).Place(Center(size, center));
        }
    });
    return list;
}

} // namespace

ListView AddListView(SceneObject& parent, std::string name, const Placement& place, const ListOptions& options)
{
    SceneObject& view = AddTappable(parent, std::move(name), place, {});
    // With directChild the view does the clipping itself and the content sits right under it;
    // otherwise a viewport comes between them.
    SceneObject& window = options.directChild ? view : AddBox(view, "Viewport");
    window.Add<engine::UiClip>();
    SceneObject& content = AddRowContainer(window, options);

    auto& scroll = view.Add<engine::ScrollView>();
    scroll.content = content.Get<engine::UiRect>();
    scroll.vertical = options.axis == engine::Axis::Vertical;
    scroll.horizontal = !scroll.vertical;
    scroll.thumb = AddThumb(view, scroll.vertical);
    return {view, scroll, content};
}

engine::Dropdown& AddDropdown(SceneObject& parent, std::string name, const Placement& place, int optionCount,
                              const Words& placeholder)
{
    // The wide right inset keeps the text clear of the arrow. The three labels share this place.
    const Placement textPlace = Fill({32, 8, 92, 16});

    SceneObject& object = AddTappable(parent, std::move(name), place, "kit/raised");
    auto& dropdown = object.Add<engine::Dropdown>();
    dropdown.caption = AddLabel(object, "Caption", textPlace, {}, kOptionText);
    dropdown.placeholder = AddLabel(object, "Placeholder", textPlace, placeholder, kOptionText).Object();
    dropdown.itemLabel = AddLabel(object, "ItemLabel", textPlace, {}, kOptionText.Outlined());
    AddIcon(object, "Arrow", Right(Vec2(56), {kGap, 4}), "icons/down");
    dropdown.buildList = BuildOptionList;
    // Only the number of options is set here; their texts start empty. The count must not be
    // negative, as it would turn into a huge vector size.
    dropdown.SetOptions(std::vector<std::string>(optionCount));
    return dropdown;
}

engine::Slider& AddSlider(SceneObject& parent, std::string name, const Placement& place)
{
    constexpr float kHandleSize = 100;
    constexpr float kTroughHeight = 48;
    constexpr float kRim = 6;

    SceneObject& object = AddTappable(parent, std::move(name), place, {});
    AddImage(object, "Trough", MiddleBand(kTroughHeight, 0, kHandleSize / 2 - kRim), "kit/barTrough");
    // Inset by half the handle, 50, so that a handle centered on either end of the track stays
    // inside the slider. The trough is inset by 44 and so shows a rim of 6 around the fill.
    SceneObject& track = AddBox(object, "Track", MiddleBand(kTroughHeight - 2 * kRim, 0, kHandleSize / 2));

    auto& slider = object.Add<engine::Slider>();
    slider.track = track.Get<engine::UiRect>();
    slider.fill = AddImage(track, "Fill", Fill(), "kit/barFill", color::kGo).GetRect();
    slider.handle = AddImage(track, "Handle", Center(Vec2(kHandleSize)), "kit/knob").GetRect();
    slider.SetValueSilently(0);
    return slider;
}

CheckButton AddCheckButton(SceneObject& parent, std::string name, const Placement& place, Action onClick)
{
    constexpr Vec2 kBoxSize{100};

    SceneObject& object = AddBox(parent, std::move(name), place);
    AddImage(object, "Box", Center(kBoxSize), "kit/slot");
    SceneObject& mark = AddIcon(object, "Mark", Center(kBoxSize), "icons/tick").Object();
    // Nothing here toggles the mark: a tap only runs onClick, and the caller switches the mark.
    mark.SetActive(false);
    return {object, MakeButton(object, std::move(onClick)), mark};
}

engine::TextField& AddTextField(SceneObject& parent, std::string name, const Placement& place, int characterLimit,
                                const Words& placeholder)
{
    constexpr TextLook kTyped = text::kNumber.Size(kHeadingTextSize);
    // The right inset clears the pencil; the equal left one keeps the text centered in the field.
    const Placement textPlace = Fill({92, 8, 92, 8});

    SceneObject& object = AddPanel(parent, std::move(name), place, PanelLook::Well);
    auto& field = object.Add<engine::TextField>();
    field.characterLimit = characterLimit;
    field.label = AddLabel(object, "Text", textPlace, {}, kTyped);
    field.placeholder =
        AddLabel(object, "Placeholder", textPlace, placeholder, text::kBody.Tinted(color::kQuietText).OneLine())
            .Object();
    // A child of the label, so its position is in the label's own coordinates. It is as tall as
    // the typed text.
    field.caret = AddImage(field.label->Object(), "Caret", Center({6, kTyped.size}), {}, color::kGold).GetRect();
    AddIcon(object, "Pencil", Right(Vec2(60), {kGap, 0}), "icons/edit");
    field.SetTextSilently({});
    return field;
}

} // namespace game::kit
