#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Buttons.h"

#include <functional>

namespace game::kit {

/// A canvas that fills the screen, in front of the 3D picture.
SceneObject& AddScreen(SceneObject& parent, std::string name, int sortOrder = order::kScreen);
/// A canvas that hides the 3D scene, but lies behind the figures of showcases.
SceneObject& AddBackScreen(SceneObject& parent, std::string name, int sortOrder = order::kScreen);
/// The game's wallpaper over the whole parent. It swallows taps.
engine::Image& AddBackdrop(SceneObject& parent);
/// The same, for a screen with a seam there: while a wide window folds the picture at it, the wallpaper goes down into
/// dusk above the line and begins again with its dark top below it, so that each part goes on into its half.
engine::Image& AddBackdrop(SceneObject& parent, float seam);
/// Darkens the whole parent and swallows taps.
engine::Image& AddDimmer(SceneObject& parent, std::string name = "Dimmer");
/// The part of a folded picture that a fold shade darkens.
enum class FoldSide { Above, Below };
/// Darkens the band of the given height on one side of a seam at `fromTop`, deepest at the line, while a wide window
/// folds the picture there: that part then ends in the dusk that the rest of its half carries on instead of in a hard
/// line. It takes no taps.
engine::Image& AddFoldShade(SceneObject& parent, float fromTop, FoldSide side, float height = 420);
/// Calls `turn` with whether the window is wider than tall, in the first frame and whenever that changes, from an
/// object of that name under `root` that is always active, so that a screen that a wide window lays out otherwise
/// stands as the window wants it before it ever opens.
void FollowWindowShape(SceneObject& root, std::string name, std::function<void(bool wide)> turn);

/// An image stretched over its place, nine-sliced if its art is; with no image name, a plain colour. It takes no taps.
engine::Image& AddImage(SceneObject& parent, std::string name, const Placement& place, std::string_view image,
                        engine::Color tint = engine::kWhite);
/// An image that keeps its shape, such as "icons/gold"; with no image name it waits for a sprite. It takes no taps.
engine::Image& AddIcon(SceneObject& parent, std::string name, const Placement& place, std::string_view image = {});

enum class PanelLook {
    /// A framed window.
    Window,
    /// A card or list row on a window.
    Raised,
    /// A sunken field for lists, figures and icons.
    Well,
    /// See-through, over the 3D picture.
    Glass,
    /// A pale card, to be tinted.
    Tintable,
    /// Only a glowing white rim, to be tinted: marks what is selected. It takes no taps.
    Outline
};

/// A panel swallows taps. Its image is on the returned object.
SceneObject& AddPanel(SceneObject& parent, std::string name, const Placement& place,
                      PanelLook look = PanelLook::Window);

struct TitleBar {
    SceneObject& object;
    engine::Label& title;
};

/// A band of kTitleBarHeight along the parent's top, with room for a square button at either end.
TitleBar AddTitleBar(SceneObject& parent, const Words& title);
/// The title of a window: a band of kHeaderHeight along its top.
TitleBar AddHeader(SceneObject& window, const Words& title);
/// For rewards, and for titles that stand on a picture: a cloth banner along the parent's top. By default it hangs over
/// the edge of a window.
TitleBar AddRibbon(SceneObject& parent, const Words& title, float width = 800, float inset = -kRibbonHeight / 3);

struct PopUpOptions {
    Words title;
    Words body;
    Vec2 size{1080, 860};
    /// Without buttons the content reaches down to the window's foot.
    bool hasButtons = true;
    /// With a handler the window has a close button, and a tap beside the window does the same.
    std::function<void()> onClose;
    int sortOrder = order::kPopUp;
};

struct PopUp {
    /// A canvas of its own, switched off. Its origin is the middle of the window.
    SceneObject& object;
    SceneObject& window;
    engine::Label& title;
    /// A direct child of `object`, over the same area as `content`.
    engine::Label& body;
    /// The room between the title and the buttons.
    SceneObject& content;
    /// A row along the window's foot, for buttons placed with Center(kButtonSize).
    SceneObject& buttons;
};

/// A window that springs up over a dimmed screen.
PopUp AddPopUp(SceneObject& parent, std::string name, const PopUpOptions& options);

} // namespace game::kit
