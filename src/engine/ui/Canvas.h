#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// From the back to the front. All but World fill the screen.
enum class CanvasSpace {
    /// Behind the 3D scene.
    Backdrop,
    /// Stands in the world with its object's pose, seen through the main camera.
    World,
    /// Over the 3D scene, but under the figures of showcases.
    BehindFigures,
    Screen
};

/// The root of a tree of interface objects, drawn parents first and later siblings on top. A canvas that fills the
/// screen has its origin in the middle and ignores its own and its ancestors' poses, so it may hang anywhere, even
/// inside another canvas. Within one space the higher sort order is in front, then the one activated later.
/// A Showcase in the tree that is switched off as a component is drawn at its place in that order, and clipped.
class Canvas final : public Drawable {
public:
    explicit Canvas(CanvasSpace space = CanvasSpace::Screen, int sortOrder = 0);

    /// Makes the object a canvas and sizes its rectangle at once, so that children can be anchored to it.
    static Canvas& AddTo(SceneObject& object, CanvasSpace space = CanvasSpace::Screen, int sortOrder = 0);

    bool FillsScreen() const { return space_ != CanvasSpace::World; }
    Vec2 Size() const;

    void Draw(QuadBatch& batch) override;

private:
    friend class Canvases;

    void OnActivate() override;
    void OnDeactivate() override;
    void FitScreen();

    CanvasSpace space_;
};

} // namespace engine
