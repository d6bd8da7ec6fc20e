/*
 * Paints a tree of interface objects into a quad batch and keeps the canvas registered while it is
 * active. Draw() leaves the work to a painter that walks the tree depth first. The painter hands
 * down a state of pose, projection, visible area, tint and greyness by value, so what one object
 * changes reaches its descendants but not its siblings. On activation the canvas takes its size
 * before it joins the active canvases.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Showcase.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Projection.h"
#include "engine/ui/UiGroup.h"

#include <array>

namespace engine {
namespace {

constexpr Color kSunkShade{0.86f, 0.86f, 0.86f, 1};

// The entries stand in the order of CanvasSpace. The canvas's sort order is added to the result,
// so it moves the canvas from that base.
int FirstOrderOf(CanvasSpace space)
{
    constexpr std::array kOrders{draw_order::kBackdrop, draw_order::kWorldCanvas, draw_order::kBehindFigures,
                                 draw_order::kScreenCanvas};
    return kOrders.at(static_cast<std::size_t>(space));
}

/// Shrinks a pressed control about its middle, by about as much whatever its size, and lowers it a little.
Mat4 SunkPose(const Rect& area)
{
    constexpr float kMostShrinking = 0.06f;
    constexpr float kMostWidthLost = 22;

    // A control 100 wide shrinks by the full 0.06, while one 1100 wide loses 22 units, which is
    // 0.02. The lower bound of 1 avoids a division by zero for an empty rectangle.
    const float shrinking = std::min(kMostShrinking, kMostWidthLost / std::max(area.Size().x, 1.0f));
    // This shift keeps the middle of the bottom edge in place, so the centre comes down by half of
    // the height lost.
    const Vec2 shift = (area.Center() - Vec2(0, area.Size().y / 2)) * shrinking;
    return glm::scale(glm::translate(Mat4(1), Vec3(shift, 0)), Vec3(1 - shrinking, 1 - shrinking, 1));
}

/// Walks a canvas's tree and hands what can be seen of it to the batch.
class TreePainter {
public:
    TreePainter(QuadBatch& batch, const Canvas& canvas) : batch_(batch), canvas_(canvas) {}

    void Paint() const
    {
        State state{canvas_.FillsScreen() ? Mat4(1) : canvas_.Object().WorldMatrix(), Projection::Of(canvas_)};
        // A canvas inside another is not reached by the outer one's walk, so the fading of the
        // groups above it has to be gathered here.
        for (Ref<SceneObject> above = canvas_.Object().Parent(); above; above = above->Parent()) {
            Fade(*above, state);
        }
        Paint(canvas_.Object(), state);
    }

private:
    /// What an object hands down to its children.
    struct State {
        Mat4 pose;
        Projection projection;
        Rect visible = kUnitRect;
        Color tint = kWhite;
        bool grey = false;

        State Moved(const Mat4& by) const { return {pose * by, projection.ForChild(by), visible, tint, grey}; }
    };

    void Paint(SceneObject& object, State state) const
    {
        Fade(object, state);
        // Alpha is only multiplied on the way down, so nothing below a fully faded object could be
        // seen again.
        if (state.tint.a <= 0) {
            return;
        }
        const UiRect* rect = object.Find<UiRect>();
        if (rect) {
            ShowControlState(*rect, state);
            PaintGraphic(*rect, state);
        } else if (const auto* showcase = object.Find<Showcase>(); showcase && !showcase->IsEnabled()) {
            batch_.Add(*showcase);
            // The showcase's children are not walked.
            return;
        }

        const bool clips = rect && object.Find<UiClip>();
        if (clips) {
            // The bounds are local, so the batch needs this object's pose before it takes the
            // clip. The object's own graphic is already painted and stays unclipped by it; only
            // the children are cut. The visible area is narrowed too, which lets PaintGraphic()
            // skip what lies outside.
            UseSpace(state);
            batch_.PushClip(rect->LocalBounds());
            state.visible = state.visible.Intersection(state.projection.ToViewport(rect->LocalBounds()));
        }
        for (int i = 0; i < object.ChildCount(); ++i) {
            // A child with a canvas of its own is a separate drawable and would otherwise be
            // painted twice.
            if (SceneObject& child = object.Child(i); child.IsActive() && !child.Find<Canvas>()) {
                Paint(child, state.Moved(child.LocalMatrix()));
            }
        }
        if (clips) {
            batch_.PopClip();
        }
    }

    static void Fade(const SceneObject& object, State& state)
    {
        if (const auto* group = object.Find<UiGroup>()) {
            state.tint.a *= std::min(group->Alpha(), 1.0f);
        }
    }

    static void ShowControlState(const UiRect& rect, State& state)
    {
        const auto* control = rect.Object().Find<Control>();
        if (!control || !control->IsEnabled()) {
            return;
        }
        // The topmost control that is not interactable turns its whole subtree grey, and is not
        // drawn pushed in as well.
        if (!control->IsInteractable() && control->greys && !state.grey) {
            state.grey = true;
        } else if (control->IsSunk()) {
            // Done before the graphic is painted, so that the graphic and the children sink and
            // darken together.
            state = state.Moved(SunkPose(rect.LocalBounds()));
            state.tint = state.tint * kSunkShade;
        }
    }

    void PaintGraphic(const UiRect& rect, const State& state) const
    {
        // Text may stick out of its rectangle.
        constexpr float kOverhang = 0.05f;

        auto* graphic = rect.Object().Find<Graphic>();
        if (!graphic || !graphic->IsEnabled() || graphic->Alpha() <= 0) {
            return;
        }
        const Rect seen = state.projection.ToViewport(rect.LocalBounds());
        // Both rectangles are in viewport coordinates, so the overhang is a twentieth of the
        // viewport on each side, whatever the size of the text.
        if (state.visible.Intersection({seen.min - kOverhang, seen.max + kOverhang}).IsEmpty()) {
            return;
        }
        UseSpace(state);
        batch_.SetGrey(state.grey ? 1 : 0);
        graphic->Paint(batch_, graphic->GetColor() * state.tint);
    }

    void UseSpace(const State& state) const
    {
        if (canvas_.FillsScreen()) {
            batch_.UseScreenSpace(state.pose);
        } else {
            batch_.UseWorldSpace(state.pose);
        }
    }

    QuadBatch& batch_;
    const Canvas& canvas_;
};

} // namespace

Canvas::Canvas(CanvasSpace space, int sortOrder) : Drawable(FirstOrderOf(space) + sortOrder), space_(space)
{
    // What is seen in front must be what a press reaches.
    sortsByDepth = false;
}

Canvas& Canvas::AddTo(SceneObject& object, CanvasSpace space, int sortOrder)
{
    auto& canvas = object.Add<Canvas>(space, sortOrder);
    canvas.FitScreen();
    return canvas;
}

Vec2 Canvas::Size() const
{
    return FillsScreen() ? Service<Screen>().CanvasSize() : UiRect::Of(Object()).Size();
}

void Canvas::Draw(QuadBatch& batch)
{
    TreePainter(batch, *this).Paint();
}

void Canvas::OnActivate()
{
    Drawable::OnActivate();
    FitScreen();
    Service<Canvases>().Add(*this);
    Service<PointerRouter>();
}

void Canvas::OnDeactivate()
{
    Drawable::OnDeactivate();
    Service<Canvases>().Remove(*this);
}

void Canvas::FitScreen()
{
    // A canvas in the world gets its own size back, so this changes only those that fill the
    // screen.
    UiRect::Of(Object()).SetSize(Size());
}

} // namespace engine
