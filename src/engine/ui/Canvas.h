#pragma once

#include "engine/ui/UiRect.h"

namespace engine {

enum class CanvasSpace {
    /// Fills the screen, behind everything 3D.
    Backdrop,
    /// Stands in the world with its object's pose, seen through the main camera.
    World,
    /// Fills the screen, in front of everything 3D.
    Screen
};

/// The root of a tree of interface objects, drawn parents first and later siblings on top. A canvas that fills the
/// screen has its origin in the middle and ignores its own and its ancestors' poses, so it may hang anywhere, even
/// inside another canvas. Within one space the higher sort order is in front, then the one activated later.
class Canvas final : public Component {
public:
    explicit Canvas(CanvasSpace space = CanvasSpace::Screen, int sortOrder = 0) : space_(space), sortOrder_(sortOrder)
    {
    }

    /// Makes the object a canvas and sizes its rectangle at once, so that children can be anchored to it.
    static Canvas& AddTo(SceneObject& object, CanvasSpace space = CanvasSpace::Screen, int sortOrder = 0);

    CanvasSpace Space() const { return space_; }
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    Vec2 Size() const;

private:
    friend class Canvases;

    void OnActivate() override;
    void OnDeactivate() override;
    void FitScreen();

    CanvasSpace space_;
    int sortOrder_;
};

} // namespace engine
