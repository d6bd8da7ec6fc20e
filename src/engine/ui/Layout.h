#pragma once

#include "engine/text/Font.h"
#include "engine/ui/UiRect.h"

#include <vector>

namespace engine {

/// Places the children that are switched on, in order. It works before the next picture after a child has come, gone,
/// moved in the order or changed size. Its settings are for the builder; after changing one later, call MarkDirty().
class Layout : public Component {
public:
    void MarkDirty() { dirty_ = true; }

    Insets padding;
    float spacing = 0;
    /// Where the children stand when there is room to spare.
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// These make the object's own rectangle just as large as its children need.
    bool fitsWidth = false;
    bool fitsHeight = false;
    /// Whether a child takes the room of its scaled size.
    bool countsScale = false;

protected:
    using Items = std::vector<UiRect*>;

    /// The room the items need, given the room there is.
    virtual Vec2 Measure(const Items& items, Vec2 room) const = 0;
    virtual void Arrange(const Items& items, const Rect& room) const = 0;

    Vec2 SizeOf(const UiRect& item) const;
    /// A box of that size, aligned in the room.
    Rect Aligned(Vec2 size, const Rect& room) const;
    void Put(UiRect& item, Vec2 center) const;

private:
    friend class Layouts;
    friend void LayOutNow(SceneObject& root);

    void OnActivate() override;
    void OnDeactivate() override;
    bool IsStale() const;
    void Apply();

    bool dirty_ = true;
    unsigned childrenVersion_ = 0;
};

enum class Axis { Horizontal, Vertical };

/// A row from left to right, or a column from the top down.
class LineLayout final : public Layout {
public:
    explicit LineLayout(Axis axis) : axis_(axis) {}

    /// Makes each child as tall as the row, or as wide as the column.
    bool stretchesAcross = false;
    /// Shares the length equally among the children.
    bool sharesLength = false;

private:
    Vec2 Measure(const Items& items, Vec2 room) const override;
    void Arrange(const Items& items, const Rect& room) const override;

    Axis axis_;
};

/// Rows of equal cells, filled from the top left. Children keep their size and stand in the middle of their cell.
class GridLayout final : public Layout {
public:
    /// With 0 columns, a row holds as many cells as fit.
    explicit GridLayout(Vec2 cellSize, int columns = 0) : cellSize_(cellSize), columns_(columns) {}

private:
    Vec2 Measure(const Items& items, Vec2 room) const override;
    void Arrange(const Items& items, const Rect& room) const override;
    int Columns(float width) const;

    Vec2 cellSize_;
    int columns_;
};

/// Brings every layout in and below `root` up to date, so that positions and sizes can be read.
void LayOutNow(SceneObject& root);

} // namespace engine
