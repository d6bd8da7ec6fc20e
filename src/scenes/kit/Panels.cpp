/*
 * Builds canvases, images, panels, title bars and pop-ups out of one another. The images come from
 * AddImage, which turns taps off, and what has to stop taps turns them on again afterwards. Parts
 * that depend on the window's shape carry a Follower whose callback asks for the window's size
 * afresh and shows, hides or turns accordingly. Those callbacks hold references to scene objects,
 * which must live as long as the follower does.
 */
#include "scenes/kit/Panels.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "engine/ui/Seam.h"
#include "scenes/kit/Follower.h"

#include <array>
#include <cmath>
#include <optional>

namespace game::kit {
namespace {

constexpr TextLook kWindowTitle = text::kTitle.Size(76).OneLine();

/// Springs a pop-up's parts to their size whenever it opens, also while the game is paused.
class SpringUp final : public engine::Behaviour {
public:
    explicit SpringUp(std::vector<engine::Ref<SceneObject>> parts) : parts_(std::move(parts)) {}

private:
    void OnActivate() override { StartRoutine(Spring()); }

    engine::Routine Spring()
    {
        // One scale per frame, so the spring lasts six frames whatever the frame rate. It
        // overshoots to 1.025 in the fourth and must end on 1, as the last value is the size at
        // which the parts stay.
        static constexpr std::array kScalesByFrame{0.88f, 0.96f, 1.015f, 1.025f, 1.01f, 1.0f};

        for (const float scale : kScalesByFrame) {
            for (const auto& part : parts_) {
                // Tested anew in each frame, since the routine waits in between; a part that has
                // gone is skipped and the others spring on.
                if (part) {
                    part->SetLocalScale(scale);
                }
            }
            co_await engine::NextFrame();
        }
    }

    std::vector<engine::Ref<SceneObject>> parts_;
};

SceneObject& AddCanvas(SceneObject& parent, std::string name, engine::CanvasSpace space, int sortOrder)
{
    return engine::Canvas::AddTo(parent.AddChild(std::move(name)), space, sortOrder).Object();
}

engine::Image& Swallowing(engine::Image& image)
{
    image.takesTaps = true;
    return image;
}

/// The wallpaper's size, which reaches both edges of every screen.
constexpr Vec2 kWallpaper{kWidestCanvas, engine::Screen::kCanvasHeight};

/// A fold's shade is as dark at the line as the shadow that the rest of its half lies in.
constexpr engine::Color kFoldDusk{0.5f, 0.5f, 0.5f, 1};

/// Whether a wide window folds the picture at that line. It asks the seam that the canvases choose now rather than
/// the fold that was last made, so that the frame in which the picture folds is already drawn so.
bool FoldedAt(float fromTop)
{
    const glm::ivec2 window = engine::Service<engine::Screen>().WindowSize();
    const std::optional<float> seam = engine::ChosenSeam();
    // The seam is a share of the canvas height, measured from the top, and may miss the line by
    // less than one unit. On a canvas 2000 units high, a seam of 0.45 lies at 900: it matches a
    // line at 899.5, but not one at 901. A square window does not count as wide, and without a
    // seam nothing folds.
    return window.x > window.y && seam && std::abs(*seam * engine::Screen::kCanvasHeight - fromTop) < 1;
}

} // namespace

SceneObject& AddScreen(SceneObject& parent, std::string name, int sortOrder)
{
    return AddCanvas(parent, std::move(name), engine::CanvasSpace::Screen, sortOrder);
}

SceneObject& AddBackScreen(SceneObject& parent, std::string name, int sortOrder)
{
    return AddCanvas(parent, std::move(name), engine::CanvasSpace::BehindFigures, sortOrder);
}

engine::Image& AddBackdrop(SceneObject& parent)
{
    return Swallowing(AddImage(parent, "Backdrop", Fill(), "kit/backdrop"));
}

engine::Image& AddBackdrop(SceneObject& parent, float seam)
{
    engine::Image& whole = AddBackdrop(parent);
    // The part below the line begins with the wallpaper's top, drawn over the whole wallpaper, which stays as it is
    // for what it hides and for taps; the part above goes down into dusk.
    SceneObject& below = AddImage(parent, "BackdropBelow", Top(kWallpaper, {0, seam}), "kit/backdrop").Object();
    below.SetActive(false);
    // The follower sits on the whole wallpaper, which stays active, and not on the part that it
    // switches. Capturing the reference `below` binds the object itself, so it remains valid after
    // this function returns.
    whole.Object().Add<Follower>([&below, seam] {
        if (below.IsActive() != FoldedAt(seam)) {
            below.SetActive(!below.IsActive());
        }
    });
    AddFoldShade(parent, seam, FoldSide::Above);
    return whole;
}

engine::Image& AddDimmer(SceneObject& parent, std::string name)
{
    return Swallowing(AddImage(parent, std::move(name), Fill(), {}, color::kDim));
}

engine::Image& AddFoldShade(SceneObject& parent, float fromTop, FoldSide side, float height)
{
    const bool above = side == FoldSide::Above;
    // The band touches the line from either side: with the line at 900 and a height of 420 it
    // covers 480 to 900 from the top when above, and 900 to 1320 when below.
    engine::Image& shade =
        AddImage(parent, "FoldShade", TopBand(height, above ? fromTop - height : fromTop), "roster/shade", kFoldDusk);
    if (!above) {
        // Half a turn brings the image's deep edge up to the line. The origin is the band's
        // middle, so it still covers the same area.
        shade.Object().SetLocalEuler({0, 0, 180});
    }
    shade.SetEnabled(false);
    // This switches the image and not its object, so that the object with the follower on it stays
    // active while the shade is hidden.
    shade.Object().Add<Follower>([&shade, fromTop] { shade.SetEnabled(FoldedAt(fromTop)); });
    return shade;
}

void FollowWindowShape(SceneObject& root, std::string name, std::function<void(bool wide)> turn)
{
    // `wide` is kept in the callback from frame to frame. It starts as false, so the layout as
    // built must be the one for a tall window: the first call is turn(true), when the window is
    // first wider than tall. A square window counts as tall.
    root.AddChild(std::move(name)).Add<Follower>([turn = std::move(turn), wide = false]() mutable {
        const glm::ivec2 size = engine::Service<engine::Screen>().WindowSize();
        if (wide == (size.x > size.y)) {
            return;
        }
        wide = !wide;
        turn(wide);
    });
}

engine::Image& AddImage(SceneObject& parent, std::string name, const Placement& place, std::string_view image,
                        engine::Color tint)
{
    SceneObject& object = AddBox(parent, std::move(name), place);
    // Without a name the sprite is left empty, and the tint alone gives the colour.
    auto& added = object.Add<engine::Image>(image.empty() ? engine::Sprite() : engine::Sprite(image));
    added.SetColor(tint);
    added.takesTaps = false;
    return added;
}

engine::Image& AddIcon(SceneObject& parent, std::string name, const Placement& place, std::string_view image)
{
    engine::Image& icon = AddImage(parent, std::move(name), place, image);
    icon.keepsAspect = true;
    return icon;
}

SceneObject& AddPanel(SceneObject& parent, std::string name, const Placement& place, PanelLook look)
{
    // In the order of PanelLook, whose value is the index: Well is 2 and gives "kit/well". A look
    // added there needs its image at the same position here; one past the end makes at() throw.
    constexpr std::array kImages{"kit/window", "kit/raised", "kit/well", "kit/glass", "kit/tintable", "kit/outline"};

    engine::Image& image = AddImage(parent, std::move(name), place, kImages.at(static_cast<std::size_t>(look)));
    image.takesTaps = look != PanelLook::Outline;
    return image.Object();
}

TitleBar AddTitleBar(SceneObject& parent, const Words& title)
{
    // A square button with a gap on both sides of it, kept free at either end so that the title
    // never runs under one.
    constexpr float kEndRoom = kTouchSize + 2 * kGap;

    SceneObject& bar = Swallowing(AddImage(parent, "TitleBar", TopBand(kTitleBarHeight), "kit/titleBar")).Object();
    return {bar, AddLabel(bar, "Title", Fill({kEndRoom, 16, kEndRoom, 38}), title, text::kTitle.OneLine())};
}

TitleBar AddHeader(SceneObject& window, const Words& title)
{
    constexpr Insets kTitleRoom{kTouchSize + kGap, 18, kTouchSize + kGap, 26};

    SceneObject& header = AddImage(window, "Header", TopBand(kHeaderHeight), "kit/header").Object();
    return {header, AddLabel(header, "Title", Fill(kTitleRoom), title, kWindowTitle)};
}

TitleBar AddRibbon(SceneObject& parent, const Words& title, float width, float inset)
{
    // The inset counts downwards from the parent's top, so the negative default lifts a third of
    // the ribbon above that edge.
    SceneObject& ribbon = AddImage(parent, "Ribbon", Top({width, kRibbonHeight}, {0, inset}), "kit/ribbon").Object();
    return {ribbon, AddLabel(ribbon, "Title", Fill({110, 12, 110, 40}), title, kWindowTitle)};
}

PopUp AddPopUp(SceneObject& parent, std::string name, const PopUpOptions& options)
{
    constexpr float kButtonRowHeight = 190;
    // Without buttons just the margin is left below the content, though the empty button row is
    // still made and returned.
    const float foot = kMargin + (options.hasButtons ? kButtonRowHeight + kGap : 0);

    SceneObject& popUp = AddScreen(parent, std::move(name), options.sortOrder);
    // Switched off before its parts are added, so that SpringUp first runs when the caller opens
    // the pop-up.
    popUp.SetActive(false);
    SceneObject& dimmer = AddDimmer(popUp).Object();
    SceneObject& window = AddPanel(popUp, "Window", Center(options.size));
    engine::Label& title = AddHeader(window, options.title).title;
    SceneObject& content = AddBox(window, "Content", Fill({64, kHeaderHeight + kGap, 64, foot}));
    SceneObject& buttons = AddRow(window, "Buttons", BottomBand(kButtonRowHeight, kMargin, kMargin));
    // Without a handler the dimmer still swallows taps but does nothing with them, so the pop-up
    // stays until the caller switches it off.
    if (options.onClose) {
        MakeButton(dimmer, options.onClose).sinks = false;
        dimmer.Get<engine::Button>().greys = false;
        AddCloseButton(window, options.onClose);
    }

    // Pivoted on the window's middle, so that the two spring up as one.
    const Vec2 size = content.Get<engine::UiRect>().Size();
    const Vec2 middle = content.LocalPosition();
    // The pivot is a share of the body's size. If the content is 400 high and its middle lies 40
    // below the window's, the pivot's height is 0.5 + 40 / 400 = 0.6, which is 40 above the body's
    // middle and so on the window's. The lower limit of 1 avoids dividing by zero when the insets
    // leave no room.
    const Placement bodyPlace = Center(size, middle).WithPivot(0.5f - middle / glm::max(size, 1.0f));
    engine::Label& body = AddLabel(popUp, "Body", bodyPlace, options.body, text::kBody.Size(54));
    // The body is a child of the canvas and not of the window, so scaling the window alone would
    // leave it behind. The dimmer is left out and covers the screen from the first frame.
    popUp.Add<SpringUp>(std::vector<engine::Ref<SceneObject>>{window, body.Object()});
    return {popUp, window, title, body, content, buttons};
}

} // namespace game::kit
