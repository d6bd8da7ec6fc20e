#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Fling.h"

namespace engine {

/// Slides its content under a window, by drag, fling or wheel. The window is the content's parent, which clips.
/// Code may put the content anywhere; it is back within bounds before the next picture.
class ScrollView final : public Control {
public:
    ScrollView();

    /// 0 shows the left end, 1 the right end.
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    /// 0 shows the bottom, 1 the top.
    float VerticalPosition() const { return PositionAlong(1); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }
    /// Scrolls as little as brings that descendant of the content into the window.
    void Reveal(SceneObject& item);

    UiRect& Viewport() const;

    Ref<UiRect> content;
    /// The directions in which the player can scroll.
    bool horizontal = false;
    bool vertical = true;
    /// Shows which part of the content is in view, along its own parent: upright if the view scrolls vertically.
    Ref<UiRect> thumb;

private:
    friend class Layouts;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnPress(Vec2 /*point*/) override { fling_.Stop(); }
    bool TakesDrag() const override { return content && (horizontal || vertical); }
    void OnDrag(Vec2 from, Vec2 to) override;
    void OnDragEnd() override { dragged_ = false; }
    bool OnWheel(float notches) override;

    /// Coasts, and keeps the content within bounds.
    void Settle();
    /// The local positions that the content may take.
    Rect Travel() const;
    void MoveContentTo(Vec2 position);
    void PlaceThumb() const;
    float PositionAlong(int axis) const;
    void SetPosition(int axis, float position);

    Fling fling_;
    bool dragged_ = false;
};

} // namespace engine
