/*
 * Operates the kit's widgets in a live world and checks what they report and where they lie. Input
 * is posted to the world's Input and takes effect when the world is stepped, so the helpers of the
 * fixture post and step in turn, and the tests then read click counts, handlers' records or
 * positions. The later tests resize the window and ask the world's Screen how it shows the canvas:
 * folded at a seam, landscape, or only the part around a pop-up. Positions on the screen are
 * shares of the viewport, counted from its lower left corner, while sizes are canvas units, of
 * which a portrait picture is 2688 tall.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadBatch.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/PanZoomCamera.h"
#include "engine/ui/Picking.h"
#include "engine/ui/Projection.h"
#include "engine/ui/Seam.h"
#include "scenes/kit/Kit.h"

#include <gmock/gmock.h>

namespace game::kit {
namespace {

using engine::Key;
using engine::UiRect;
using engine::ViewportPointOf;

/// A live screen, operated through the real pointer.
class Widgets : public testing::Test {
protected:
    // The helpers below end in a step, so after them a test sees the state at the end of that
    // frame. After changing an object directly it has to step for itself.
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            world.Step(1.0f / engine::kFramesPerSecond);
        }
    }

    // Every position gets a frame of its own, so widgets see the pointer travel and not just its
    // last place.
    void Point(Vec2 point, bool down)
    {
        input.PostPointer(point, down);
        Step();
    }

    // Presses at five evenly spaced points and then lets go at the last, six frames in all. From
    // 0.45 to 0.5 the pointer passes 0.4625, 0.475 and 0.4875. With both ends alike it is a press
    // held still.
    void Drag(Vec2 from, Vec2 to)
    {
        for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            Point(glm::mix(from, to, share), true);
        }
        Point(to, false);
    }

    // Presses where the object is seen, and so hits whatever lies in front of it there. A test can
    // tap a covered object and expect nothing of it.
    void Tap(const SceneObject& object)
    {
        // Objects that were just added or moved are laid out first; otherwise the point would be
        // taken from their old place.
        Step();
        Drag(ViewportPointOf(object), ViewportPointOf(object));
    }

    // Posts everything within one frame, texts and keys in the order given, so a widget has to
    // handle several keystrokes at once.
    void Type(std::initializer_list<engine::Keystroke> keystrokes)
    {
        for (const engine::Keystroke& keystroke : keystrokes) {
            // The visit hands over the text or the key itself, whichever the keystroke holds.
            std::visit([&](const auto& typed) { input.PostKeystroke(typed); }, keystroke);
        }
        Step();
    }

    // All counters add to the same number, so a test with several of them knows how many clicks
    // came through but not from which.
    SceneObject& AddCounter(SceneObject& parent, const Placement& place = Center(kButtonSize))
    {
        return AddButton(parent, "Button", place, Tone::Go, "Go", [this] { ++clicks; }).object;
    }

    /// Ten rows of 200 units in a view that shows three.
    ListView AddTenRows(engine::Axis axis)
    {
        // Ten rows without gaps are 2000 units long in a view of 600, which leaves 1400 to scroll.
        const ListView list = AddListView(screen, "List", Center(Vec2(600)), {.axis = axis, .spacing = 0});
        for (int i = 0; i < 10; ++i) {
            AddCounter(list.content, Sized(200, 200));
        }
        Step();
        return list;
    }

    int clicks = 0;
    // Has to stay above the two references below, which are taken from it while the fixture is
    // built.
    engine::World world;
    engine::Input& input = world.Get<engine::Input>();
    SceneObject& screen = AddScreen(world.Top(), "Screen");
};

TEST_F(Widgets, RectanglesFollowTheWindowTheirParentAndTheirLocalPosition)
{
    // A box of 100 that keeps 10 from the right and 20 from the top has its middle at (-60, -70)
    // from that corner. Moved 40 to the left it is at (-100, -70).
    SceneObject& corner = AddBox(screen, "Corner", TopRight(Vec2(100), {10, 20}));
    corner.SetLocalPosition(corner.LocalPosition() + engine::Vec3(-40, 0, 0));
    EXPECT_EQ(UiRect::Of(corner).AnchoredPosition(), Vec2(-100, -70));

    world.Get<engine::Screen>().Resize({750, 1000});
    Step();
    // A window of 750 by 1000 makes the canvas 2016 by 2688, so its upper right corner is (1008,
    // 1344) from the middle. The box has kept its distance from that corner, including the move
    // made by hand.
    EXPECT_EQ(Vec2(corner.LocalPosition()), Vec2(1008 - 100, 1344 - 70));

    // The band keeps 8 from either side of its parent: 2016 - 16 = 2000 on the screen, and 100 -
    // 16 = 84 once it is moved into the box. There its middle lies 25 below the box's top edge at
    // 50.
    const engine::Template band("Band", [](SceneObject& root) { UiRect::Of(root).Place(TopBand(50, 0, 8)); });
    SceneObject& copy = band.Copy(screen);
    EXPECT_EQ(UiRect::Of(copy).Size(), Vec2(2000, 50));
    copy.SetParent(corner);
    EXPECT_EQ(UiRect::Of(copy).Size(), Vec2(84, 50));
    EXPECT_EQ(copy.LocalPosition().y, 25);
}

TEST_F(Widgets, AButtonClicksOnlyWhenNothingLocksOrCoversIt)
{
    SceneObject& holder = AddBox(screen, "Holder");
    auto& group = holder.Add<engine::UiGroup>();
    SceneObject& object = AddCounter(holder);
    auto& button = object.Get<engine::Button>();
    SceneObject& popUp = AddPopUp(screen, "PopUp", {}).object;

    // Four ways to make the button unreachable. Each is undone before the next, so every one of
    // them has to stop the click by itself.
    const std::function<void(bool)> locks[] = {
        [&](bool on) { button.SetInteractable(!on); }, [&](bool on) { button.SetEnabled(!on); },
        [&](bool on) { group.SetInteractable(!on); }, [&](bool on) { popUp.SetActive(on); }};
    for (const auto& lock : locks) {
        lock(true);
        Tap(object);
        lock(false);
    }
    // Pressed on the free button but let go elsewhere, which is not a click either.
    Drag(ViewportPointOf(object), {0.5f, 0.9f});
    EXPECT_EQ(clicks, 0);

    // None of these may stop a click: a half transparent group, a button that is slightly shrunk,
    // and a game whose time stands still.
    group.SetAlpha(0.5f);
    object.SetLocalScale({0.96f, 0.96f, 0});
    engine::SetTimeScale(0);
    Tap(object);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, TheBackKeyPressesTheFrontmostReachableCrossAndNothingElse)
{
    std::vector<std::string> closed;
    const auto addWindow = [&](const std::string& name) -> SceneObject& {
        // The name is captured by value because the handler is called long after this function has
        // returned. The handler only notes the name, so the test hides the windows itself.
        SceneObject& popUp =
            AddPopUp(screen, name, {.hasButtons = false, .onClose = [&, name] { closed.push_back(name); }}).object;
        popUp.SetActive(true);
        return popUp;
    };
    SceneObject& lower = addWindow("Lower");
    // Added later and therefore in front of the lower one.
    SceneObject& upper = addWindow("Upper");
    engine::TextField& field = AddTextField(upper, "Name", Center({800, kTouchSize}), 6);
    Step();

    Tap(field.Object());
    Type({Key::Escape});
    EXPECT_THAT(closed, testing::IsEmpty()) << "the field being edited takes the key";

    // The first Escape ended the editing, so this one reaches the cross of the upper window. With
    // that window hidden the next goes to the lower one, and the last finds no window and must do
    // nothing.
    Type({Key::Escape});
    upper.SetActive(false);
    Type({Key::Escape});
    lower.SetActive(false);
    Type({Key::Escape});
    EXPECT_THAT(closed, testing::ElementsAre("Upper", "Lower"));
}

TEST_F(Widgets, AShapedImageTakesOnlyPressesOnItsOpaquePart)
{
    SceneObject& below = AddCounter(screen, Center(Vec2(400)));
    engine::Bitmap lowerLeft({2, 2});
    // Rows count from the top, so (0, 1) is the lower left pixel. It alone is opaque, and
    // stretched over 400 units it is the lower left quarter of the image.
    lowerLeft.At(0, 1) = engine::Premultiplied(engine::kWhite);
    engine::Image& shape = AddImage(screen, "Shape", Center(Vec2(400)), {});
    shape.SetSprite(engine::Sprite::FromPixels(lowerLeft));
    shape.tapsByShape = true;
    int shapeClicks = 0;
    MakeButton(shape.Object(), [&] { ++shapeClicks; });
    Step();

    const auto tapAt = [&](Vec2 share) {
        // Takes a share of the image's own bounds, counted from its lower left, since the test
        // needs points other than the one that ViewportPointOf() gives.
        const Vec2 point = engine::Projection::Of(shape.Object()).ToViewport(shape.GetRect().LocalBounds().At(share));
        Drag(point, point);
    };
    tapAt({0.25f, 0.25f});
    EXPECT_EQ(shapeClicks, 1);
    // The upper left and the lower right quarters are transparent. Both presses have to fall
    // through to the counter that the image covers.
    tapAt({0.25f, 0.75f});
    tapAt({0.75f, 0.25f});
    EXPECT_EQ(shapeClicks, 1);
    EXPECT_EQ(clicks, 2) << "a press beside the shape reaches " << below.Name();
}

TEST_F(Widgets, ADragScrollsCoastsAndDoesNotClick)
{
    const ListView list = AddTenRows(engine::Axis::Vertical);
    // The view shows rows 0 to 2, so row 4 is cut off. It can't be reached, and a tap at its place
    // must not click it.
    EXPECT_FALSE(engine::ReachablePointOf(list.content.Child(4)));
    Tap(list.content.Child(4));
    Drag({0.5f, 0.45f}, {0.5f, 0.5f});
    // The position is 1 at the top of the list and falls towards its end. The drag of 0.05 is
    // about 134 units, less than one row, and the list has to go on moving after the release.
    const float released = list.scroll.VerticalPosition();
    EXPECT_LT(released, 1);
    Step(5);
    EXPECT_LT(list.scroll.VerticalPosition(), released);
    EXPECT_EQ(clicks, 0);

    // The list may still be coasting. Revealing the last row has to bring it into view, and the
    // tap then gives the one click of this test.
    list.scroll.Reveal(list.content.Child(9));
    Tap(list.content.Child(9));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AListKeepsItsContentWithinBounds)
{
    const ListView list = AddTenRows(engine::Axis::Vertical);
    // Far past the end. The position is 300 at the top of the list, and 1400 units of scrolling
    // make 1700 the farthest it may go.
    list.scroll.content->SetAnchoredPosition({0, 9000});
    Step();
    EXPECT_EQ(list.scroll.content->AnchoredPosition().y, 1700);

    // One notch up moves the list 200 units back towards its top.
    input.PostWheel(1);
    Step();
    EXPECT_EQ(list.scroll.content->AnchoredPosition().y, 1500);

    // Without rows there is nothing to scroll, so the list has to return to its start instead of
    // staying at an offset that no longer exists.
    list.content.DestroyChildren();
    Step();
    EXPECT_EQ(list.scroll.content->AnchoredPosition().y, 300);
}

TEST_F(Widgets, ARowScrollsToAnItemAddedInTheSameFrame)
{
    const ListView list = AddTenRows(engine::Axis::Horizontal);
    const SceneObject& last = AddCounter(list.content, Sized(200, 200));
    // No frame passes between adding the item and reading its place, so scrolling has to lay out
    // the content first. Otherwise the end would still be that of ten items.
    list.scroll.SetHorizontalPosition(1);

    // At the end the last item touches the view's right edge, 300 from the middle, so its own
    // middle is at 300 - 100 = 200.
    EXPECT_FLOAT_EQ(list.object.ToLocal(last.Position()).x, 200);
}

TEST_F(Widgets, TheThumbOfARowRunsFromEndToEnd)
{
    const ListView list = AddTenRows(engine::Axis::Horizontal);
    const engine::UiRect& thumb = *list.scroll.thumb;
    const float track = engine::UiRect::Of(*thumb.Object().Parent()).Size().x;

    for (const float end : {0.0f, 1.0f}) {
        list.scroll.SetHorizontalPosition(end);
        Step();
        EXPECT_LT(thumb.Size().x, track / 2);
        // The thumb's middle can move by the track's length less its own, half of it to each side.
        // On a track of 600, a thumb of 180 would stand at -210 and at 210.
        EXPECT_NEAR(thumb.Object().LocalPosition().x, (end - 0.5f) * (track - thumb.Size().x), 0.01f);
    }
}

TEST_F(Widgets, LayoutsSkipHiddenChildrenAndPassSizesOutward)
{
    SceneObject& column = AddColumn(screen, "Column", Center({340, 1000}), 10);
    // Three cells of 100 with gaps of 20 just fill the width of 340, so the fourth starts a second
    // row. The height is given as 0 because it is to come from the cells.
    SceneObject& grid = AddGrid(column, "Grid", Sized(340, 0), Vec2(100), 0, 20);
    grid.Get<engine::Layout>().fitsHeight = true;
    for (int i = 0; i < 4; ++i) {
        AddBox(grid, "Cell", Sized(100, 100));
    }
    const SceneObject& footer = AddBox(column, "Footer", Sized(100, 100));
    // Lays out at once, without a frame. The grid's two rows take 220, and the column has to know
    // that height before it can place the footer below.
    engine::LayOutNow(column);
    EXPECT_EQ(footer.LocalPosition().y, 500 - 220 - 10 - 50);

    Step();
    // The three cells left fit in one row, so the grid shrinks to 100 and the footer moves up by
    // 120. The last cell takes the third place, whose middle is 170 - 50 = 120 from the grid's.
    grid.Child(0).SetActive(false);
    Step();
    EXPECT_EQ(Vec2(grid.Child(3).LocalPosition()), Vec2(120, 0));
    EXPECT_EQ(footer.LocalPosition().y, 500 - 100 - 10 - 50);
}

TEST_F(Widgets, AToggleGroupReportsOffThenOnAndStaysChosen)
{
    SceneObject& row = AddRow(screen, "Row", MiddleBand(kTouchSize));
    auto& group = row.Add<engine::ToggleGroup>();
    std::string heard;
    for (const char* name : {"A", "B"}) {
        SceneObject& plate = AddPanel(row, name, Sized(kTouchSize, kTouchSize));
        auto& toggle = plate.Add<engine::Toggle>();
        toggle.mark = AddBox(plate, "Mark");
        toggle.group = group;
        // Writes "+" when a toggle comes on and "-" when it goes off, so the string keeps the
        // order of the reports as well as their number.
        toggle.onChanged.Add(
            [&](engine::Toggle& changed) { heard += changed.Object().Name() + (changed.IsOn() ? "+" : "-"); });
    }
    // The second tap turns A off before B comes on. The third, on B again, must neither turn it
    // off nor report anything.
    for (const int index : {0, 1, 1}) {
        Tap(row.Child(index));
    }
    EXPECT_EQ(heard, "A+A-B+");
}

TEST_F(Widgets, ASliderJumpsToThePressAndStopsAtItsEnd)
{
    engine::Slider& slider = AddSlider(screen, "Slider", Center({800, kTouchSize}));
    Tap(slider.Object());
    EXPECT_NEAR(slider.Value(), 0.5f, 0.001f);
    // Ends to the right of the slider and far below it. The slider has to go on following a finger
    // that has left it, and its value has to stop at 1.
    Drag({0.5f, 0.5f}, {0.99f, 0.1f});
    EXPECT_EQ(slider.Value(), 1);
}

TEST_F(Widgets, ADropdownReportsOnlyRealChoicesAndUnfoldsOnTheScreen)
{
    // In the lower right corner there is little room below the field or beside it. The tap on the
    // option goes through the pointer, so it works only if the list has unfolded inside the
    // screen.
    engine::Dropdown& dropdown = AddDropdown(screen, "Sort", BottomRight({300, kTouchSize}), 3, "Sort");
    dropdown.SetOptionText(2, "Power");
    std::vector<int> heard;
    dropdown.onChanged.Add([&](int value) { heard.push_back(value); });

    Tap(dropdown.Object());
    Tap(*screen.FindDescendant("Option2"));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.caption->Text(), "Power");

    // A value of -1 means that nothing is chosen, which brings the placeholder back. Set by code
    // it is not reported, so the choice made by hand stays the only one heard.
    dropdown.SetValue(-1);
    EXPECT_TRUE(dropdown.placeholder->IsActive());
    EXPECT_THAT(heard, testing::ElementsAre(2));
}

TEST_F(Widgets, ATextFieldEditsWholeCharactersAndItsHandlerMayRewriteIt)
{
    engine::TextField& field = AddTextField(screen, "Name", Center({800, kTouchSize}), 6);
    // Writes to the field from inside its own handler on each change, so SetText() must not lead
    // to an endless round of reports.
    field.onChanged.Add([&](const std::string& text) { field.SetText(text == "x" ? "<b>" : text); });
    std::vector<std::string> entered;
    field.onEndEdit.Add([&](const std::string& text) { entered.push_back(text); });

    // Typed before the field is tapped, so the field must take none of it.
    Type({"lost"});
    Tap(field.Object());
    EXPECT_TRUE(input.IsTyping());
    EXPECT_TRUE(field.placeholder->IsActive());
    // The handler turns "x" into three characters, and the limit of 6 leaves room for three more.
    // The line break is dropped without being counted, and the last character no longer fits. Left
    // then steps over one whole character and Backspace removes the one before it, however many
    // bytes each has, which makes room for the new letter.
    Type({"x", "\nяไ한語", Key::Left, Key::Backspace, "é"});
    // Text still being composed is shown at the cursor but is not part of the value yet.
    input.PostComposition("ㅎ");
    Step();
    EXPECT_EQ(engine::PlainText(field.label->Text()), "<b>яéㅎ한");
    // A press beside the field ends the editing. The value handed over is without the unfinished
    // composition.
    Drag({0.1f, 0.1f}, {0.1f, 0.1f});

    EXPECT_THAT(entered, testing::ElementsAre("<b>яé한"));
    EXPECT_EQ(engine::PlainText(field.label->Text()), "<b>яé한");
    EXPECT_FALSE(input.IsTyping());
}

TEST_F(Widgets, AWorldCanvasIsTappedThroughTheCameraAndPannedUnderTheFinger)
{
    SceneObject& eye = world.Top().AddChild("Camera", {0, 0, -27});
    eye.Add<engine::Camera>();
    auto& control = eye.Add<engine::PanZoomCamera>();
    control.SetZoom(12);
    SceneObject& map = engine::Canvas::AddTo(world.Top().AddChild("Map"), engine::CanvasSpace::World).Object();
    map.SetLocalScale(0.005f);
    const SceneObject& town = AddCounter(map, Center(Vec2(100), {80, 120}));
    AddPanel(screen, "Header", TopBand(300));

    Tap(town);
    // The drag starts on the header, which covers the top 300 units, about a ninth of the height.
    // What the interface takes must not pan the map behind it.
    Drag({0.5f, 0.95f}, {0.5f, 0.5f});
    EXPECT_EQ(eye.Position(), engine::Vec3(0, 0, -27));

    const Vec2 target(0.2f, 0.3f);
    Point(ViewportPointOf(town), true);
    // The pointer jumps to the target in one frame and then rests there. By the time it lifts, the
    // town has to lie under it, and since this was a drag the count of clicks stays at 1.
    Point(target, true);
    Step(10);
    Point(target, false);
    EXPECT_LT(glm::distance(ViewportPointOf(town), target), 0.001f);
    EXPECT_EQ(clicks, 1);

    // A higher zoom value shows more of the map, so turning the wheel back raises it and a pinch
    // of 2 halves it. Both have to hold fixed the place under the pointer, here the town.
    input.PostWheel(-3);
    Step();
    const float zoomedOut = control.Zoom();
    EXPECT_GT(zoomedOut, 12);
    input.PostPinch(2);
    Step();
    EXPECT_FLOAT_EQ(control.Zoom(), zoomedOut / 2);
    EXPECT_LT(glm::distance(ViewportPointOf(town), target), 0.001f);
}

TEST_F(Widgets, ALabelIsRasterisedAgainForNewWordsButNotForColourOrAPulse)
{
    engine::Label& label = AddLabel(screen, "Label", Center(kButtonSize), "12");
    // Steps a frame, draws the canvas into a batch and returns the sprite of its first entry,
    // which is the label's, as nothing else is on the screen. An equal sprite means that the label
    // kept its raster.
    const auto picture = [&] {
        Step();
        engine::QuadBatch batch(engine::Mat4(1), engine::Mat4(1), {540, 960});
        screen.Get<engine::Canvas>().Draw(batch);
        return batch.Entries().at(0).sprite;
    };
    const engine::Sprite first = picture();

    // Setting the same words again and changing the colour, even its transparency, must keep the
    // raster.
    label.SetText("12");
    label.SetColor(color::kGold.WithAlpha(0.5f));
    // The scale swells and returns as in a pulse, and then rests for some frames, since a new
    // raster could also be made once the movement has ended.
    for (const float scale : {1.1f, 1.2f, 1.1f, 1.0f, 1.0f, 1.0f, 1.0f}) {
        label.Object().SetLocalScale(scale);
        EXPECT_TRUE(picture() == first);
    }
    label.SetText("13");
    EXPECT_FALSE(picture() == first);
}

TEST_F(Widgets, AWideWindowFoldsAtTheFrontmostSeamWhileNothingIsShownAcrossIt)
{
    constexpr float kMiddle = engine::Screen::kCanvasHeight / 2;
    constexpr float kHigh = 600;
    auto& shown = world.Get<engine::Screen>();
    // Takes the expected line in canvas units from the top, or nothing where no fold is expected.
    // The screen gives it as a share from the bottom: 1344 becomes 0.5, and 600 about 0.777. A
    // difference of less than one row of the picture is allowed.
    const auto foldedAt = [&](std::optional<float> fromTop) {
        Step();
        const std::optional<float> line = shown.FoldLine();
        const float rowHeight = 1.0f / static_cast<float>(shown.PictureSize().y);
        return fromTop ? line && std::abs(*line - (1 - *fromTop / engine::Screen::kCanvasHeight)) < rowHeight : !line;
    };
    shown.Resize({720, 405});
    auto& seam = screen.Add<engine::Seam>(kMiddle);
    EXPECT_TRUE(foldedAt(kMiddle));

    // A pop-up's window stands across the line; a dimmer alone, as behind a dropdown's list, looks the same cut.
    SceneObject& popUp = AddPopUp(screen, "PopUp", {}).object;
    popUp.SetActive(true);
    EXPECT_TRUE(foldedAt(std::nullopt));
    popUp.SetActive(false);
    SceneObject& dimmed = AddScreen(screen, "Dimmed", order::kPopUp);
    engine::Image& dimmer = AddDimmer(dimmed);
    EXPECT_TRUE(foldedAt(kMiddle));
    // Its edges may come out of the canvas's transforms a rounding error inside the picture's.
    UiRect::Of(dimmer.Object()).Place(Fill(Insets::All(0.05f)));
    EXPECT_TRUE(foldedAt(kMiddle));

    // A note wholly above the line leaves the picture folded; given a seam of its own, the note's wins.
    SceneObject& note = AddScreen(screen, "Note", order::kPopUp);
    // Reaches from 100 to 500 units below the top, so it clears both the seam at 1344 and the
    // note's own at 600.
    AddPanel(note, "Panel", Top({400, 400}, {0, 100}));
    EXPECT_TRUE(foldedAt(kMiddle));
    note.Add<engine::Seam>(kHigh);
    EXPECT_TRUE(foldedAt(kHigh));
    note.SetActive(false);
    EXPECT_TRUE(foldedAt(kMiddle));

    // A part of the screen itself that stands across its seam when it is shown.
    SceneObject& result = AddPanel(screen, "Result", Center({600, 600}));
    // From 1044 to 1644 the panel lies over the seam at 1344. Naming it here keeps the picture
    // whole for as long as the panel is active.
    seam.across = {result};
    EXPECT_TRUE(foldedAt(std::nullopt));
    result.SetActive(false);
    EXPECT_TRUE(foldedAt(kMiddle));

    shown.Resize({405, 720});
    EXPECT_TRUE(foldedAt(std::nullopt));
}

TEST_F(Widgets, AScreenStandsLandscapeInAWideWindowUntilAPopUpOrAScreenWithASeamComesInFront)
{
    auto& shown = world.Get<engine::Screen>();
    std::vector<bool> told;
    // Notes each call, so the lists compared below also show that the handler is told of changes
    // only and not once a frame.
    screen.Add<engine::Landscape>([&told](bool landscape) { told.push_back(landscape); });
    // A bar over the screen that draws no dimmer stands landscape with it.
    SceneObject& bar = AddScreen(screen, "Bar", order::kMenu);
    AddPanel(bar, "Panel", TopBand(190));
    const auto standing = [&] {
        Step();
        return shown.IsLandscape();
    };
    shown.Resize({720, 405});
    EXPECT_TRUE(standing());
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_EQ(UiRect::Of(bar).Size(), shown.CanvasSize());
    EXPECT_NEAR(shown.CanvasSize().y, engine::Screen::kLandscapeHeight, 1e-3f);

    // A zoomed camera sees as much of the world over a canvas unit of either shape.
    SceneObject& eye = world.Top().AddChild("Camera");
    auto& camera = eye.Add<engine::Camera>();
    auto& control = eye.Add<engine::PanZoomCamera>();
    // How much of the world one canvas unit covers, at a distance of 1 from the camera. It needs
    // the canvas's height because the landscape canvas has another height than the portrait one.
    const auto worldPerUnit = [&] { return std::tan(glm::radians(camera.fieldOfView / 2)) / shown.CanvasSize().y; };
    control.SetZoom(12);
    EXPECT_FLOAT_EQ(control.Zoom(), 12);
    // The zoom is the field of view over a portrait canvas. On a landscape one the camera's own
    // angle has to differ for the scale to stay equal, while Zoom() still gives 12.
    EXPECT_FLOAT_EQ(worldPerUnit(), std::tan(glm::radians(6.0f)) / engine::Screen::kCanvasHeight);

    // The frame in which a pop-up opens is already portrait, laid out so, and the screen is told so once.
    SceneObject& popUp = AddPopUp(screen, "PopUp", {}).object;
    SceneObject& opener = AddButton(screen, "Open", BottomRight(kButtonSize, Vec2(kMargin)), Tone::Go, "Go", [&popUp] {
                              popUp.SetActive(true);
                          }).object;
    Step();
    // The tap ends with the frame in which the pop-up opens, and the next three checks look at
    // that very frame without another step.
    Tap(opener);
    EXPECT_FALSE(shown.IsLandscape());
    EXPECT_EQ(UiRect::Of(screen).Size(), shown.CanvasSize());
    EXPECT_FLOAT_EQ(shown.CanvasSize().y, engine::Screen::kCanvasHeight);
    EXPECT_FALSE(standing());
    // Fits the camera to the canvas as it is now. As that is portrait, the field of view is the
    // zoom itself.
    control.Refit();
    EXPECT_EQ(camera.fieldOfView, 12);
    popUp.SetActive(false);
    EXPECT_TRUE(standing());
    EXPECT_EQ(told, (std::vector<bool>{true, false, true}));

    // A screen in front with a seam of its own folds instead.
    SceneObject& folded = AddScreen(screen, "Folded", order::kPopUp);
    folded.Add<engine::Seam>(engine::Screen::kCanvasHeight / 2);
    EXPECT_FALSE(standing());
    EXPECT_TRUE(shown.IsFolded());
    folded.SetActive(false);
    EXPECT_TRUE(standing());

    // Nor in a window that is not wider than tall.
    shown.Resize({405, 720});
    EXPECT_FALSE(standing());
    EXPECT_EQ(told, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(Widgets, TheFrameInWhichSomethingOpensAcrossTheSeamIsAlreadyWholeAndAnOpenListKeepsToItsField)
{
    auto& shown = world.Get<engine::Screen>();
    shown.Resize({1280, 720});
    auto& seam = screen.Add<engine::Seam>(engine::Screen::kCanvasHeight / 2);
    SceneObject& result = AddPanel(screen, "Result", Center({600, 600}));
    result.SetActive(false);
    seam.across = {result};
    // The panel is shown from inside a click handler, in the middle of a frame, which is too late
    // for a fold that was decided when the frame began.
    SceneObject& opener = AddButton(screen, "Open", TopLeft(kButtonSize, {kGap, kGap}), Tone::Go, "Go", [&result] {
                              result.SetActive(true);
                          }).object;
    // Below the seam, so that its list unfolds within the lower part.
    engine::Dropdown& dropdown = AddDropdown(screen, "Sort", TopLeft({300, kTouchSize}, {400, 1500}), 3, "Sort");
    Step();
    ASSERT_TRUE(shown.IsFolded());

    // The press that shows the result is let go in the frame's steps, and that frame's picture is already whole.
    Tap(opener);
    EXPECT_FALSE(shown.IsFolded());
    result.SetActive(false);
    Step();
    ASSERT_TRUE(shown.IsFolded());

    // The list's dimmer lies over the whole picture, and the list within one part: the picture stays folded. As it
    // unfolds and folds again, the list keeps right under its field.
    Tap(dropdown.Object());
    ASSERT_TRUE(dropdown.IsOpen());
    // The list's middle has to be in line with the field's, and its upper edge at the field's
    // lower edge or at most a twentieth of the picture's height beneath it.
    const auto underItsField = [&] {
        const engine::Rect field = engine::ViewportBoundsOf(dropdown.Object());
        const engine::Rect sheet = engine::ViewportBoundsOf(*dropdown.Object().FindDescendant("Options"));
        return std::abs(field.Center().x - sheet.Center().x) < 1e-4f && sheet.max.y <= field.min.y + 1e-4f &&
               sheet.max.y > field.min.y - 0.05f;
    };
    // Folding and unfolding move both the field and its open list, so the list has to be placed
    // anew each time.
    for (const bool across : {false, true, false}) {
        result.SetActive(across);
        Step();
        EXPECT_EQ(shown.IsFolded(), !across) << across;
        EXPECT_TRUE(underItsField()) << across;
    }
}

TEST_F(Widgets, AWideWindowShowsAPopUpAloneAndLargerWhereATapBesideItStillClosesIt)
{
    auto& shown = world.Get<engine::Screen>();
    shown.Resize({720, 405});
    // Fills the whole screen behind the pop-up, so that a press that slipped through would be
    // counted.
    AddCounter(screen, Fill());
    int closes = 0;
    const PopUp popUp = AddPopUp(screen, "PopUp", {.size = {900, 1400}, .onClose = [&closes] { ++closes; }});
    SceneObject& ok = AddCounter(popUp.buttons);
    Step();
    ASSERT_FALSE(shown.IsDrawnApart());
    const int wholeRows = shown.PictureSize().y;

    // The frame in which it opens is already shown so, and the window's height less a gap is its box and a margin.
    popUp.object.SetActive(true);
    Step();
    ASSERT_TRUE(shown.IsFocused());
    const engine::Screen::Part& part = shown.Parts().front();
    // The window's 405 rows less a gap of 4 at the top and the bottom are 397, and one more may be
    // lost in rounding.
    EXPECT_GE(part.rows, 405 - 2 * 4 - 1);
    EXPECT_GT(shown.PictureSize().y, wholeRows * 3 / 2);
    // It holds still once it has sprung up.
    Step(6);
    const glm::ivec2 sprung = shown.PictureSize();
    Step(3);
    EXPECT_EQ(shown.PictureSize(), sprung);
    // A part's origin counts from the bottom of the window and ToWindow() from its top, hence the
    // subtraction from 405. With an origin of 4 and 396 rows, y may run from 5 to 401.
    for (const Vec2& corner : {Vec2(0), Vec2(1)}) {
        const Vec2 pixel = shown.ToWindow(engine::ViewportBoundsOf(popUp.window).At(corner));
        EXPECT_GE(pixel.x, static_cast<float>(part.origin.x)) << pixel.x;
        EXPECT_LE(pixel.x, static_cast<float>(part.origin.x + part.columns)) << pixel.x;
        EXPECT_GE(pixel.y, 405.0f - static_cast<float>(part.origin.y + part.rows)) << pixel.y;
        EXPECT_LE(pixel.y, 405.0f - static_cast<float>(part.origin.y)) << pixel.y;
    }

    // Pressed by window pixel: its button where the window shows it, and its dimmer beside it, even past the
    // picture's side at that scale; nothing behind it.
    const auto press = [&](Vec2 pixel) {
        // The pixel is converted anew for the release, because the press may have changed how the
        // picture is shown.
        for (const bool down : {true, false}) {
            input.PostPointer(shown.PointerToViewport(pixel, down), down);
            Step();
        }
    };
    press(shown.ToWindow(ViewportPointOf(ok)));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(closes, 0);
    // One point to the left and two close to opposite corners of the window. The handler only
    // counts and leaves the pop-up open, so each press finds it there and is one close.
    for (const Vec2& pixel : {Vec2(60, 200), Vec2(2, 2), Vec2(717, 402)}) {
        press(pixel);
    }
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(clicks, 1);

    popUp.object.SetActive(false);
    Step();
    EXPECT_FALSE(shown.IsDrawnApart());
    EXPECT_EQ(shown.PictureSize().y, wholeRows);
}

TEST_F(Widgets, APopUpNearlyAsTallAsThePictureOrALightShadeKeepsThePictureWhole)
{
    auto& shown = world.Get<engine::Screen>();
    shown.Resize({720, 405});
    // With 2500 of the 2688 units taken, showing the pop-up alone could make it only about 1.08
    // times as large.
    const PopUp tall = AddPopUp(screen, "Tall", {.size = {1000, 2500}});
    tall.object.SetActive(true);
    // Enough frames for the pop-up to spring up to its full size, so it is judged by that.
    Step(8);
    EXPECT_FALSE(shown.IsDrawnApart());
    tall.object.SetActive(false);

    // A dropdown's list is shown under its field over a light shade, which leaves the screen behind readable.
    SceneObject& list = AddScreen(screen, "List", order::kDropdown);
    AddDimmer(list).SetAlpha(0.4f);
    AddPanel(list, "Options", Center({400, 300}));
    Step();
    EXPECT_FALSE(shown.IsDrawnApart());
    // Over a pop-up's dimmer, the pop-up and the list are shown together.
    const PopUp small = AddPopUp(screen, "Small", {.size = {600, 400}});
    small.object.SetActive(true);
    // Moves the list 600 below the middle, clear of the pop-up, so that a part showing only one of
    // them would not reach the other.
    UiRect::Of(*list.FindDescendant("Options")).Place(Center({400, 300}, {0, -600}));
    Step(8);
    ASSERT_TRUE(shown.IsFocused());
    const engine::Screen::Part& part = shown.Parts().front();
    // The part's rows count from the picture's lower edge and are turned over here. In a picture
    // of 1000 rows, a part of 400 that starts at row 300 reaches from 300 to 700 below the top.
    const float top = static_cast<float>(shown.PictureSize().y - part.bottomRow - part.rows);
    const float bottom = static_cast<float>(shown.PictureSize().y - part.bottomRow);
    const float rowsPerUnit = shown.PixelsPerCanvasUnit();
    // From the pop-up's top at 1144 units to the list's foot at 2094, as the picture's rows count from its top.
    EXPECT_LT(top, 1144 * rowsPerUnit);
    // The list's middle is at 1344 + 600 = 1944, far below the pop-up's foot at 1544, so a part
    // that reaches past it can't be showing the pop-up alone.
    EXPECT_GT(bottom, 1944 * rowsPerUnit);
}

} // namespace
} // namespace game::kit
