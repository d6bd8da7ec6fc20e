#pragma once

#include "engine/scene/Component.h"

namespace engine {

class QuadBatch;

/// Landmarks of the draw order; the numbers between them are free.
namespace draw_order {
/// Anything below kScene lies behind the 3D scene.
inline constexpr int kBackdrop = -2000;
/// Exactly this order is part of the 3D scene, and hidden by the meshes in front of it.
inline constexpr int kScene = -1000;
inline constexpr int kSprites = 0;
inline constexpr int kWorldCanvas = 500;
/// A screen canvas under the figures of showcases.
inline constexpr int kBehindFigures = 1000;
inline constexpr int kFigures = 2000;
inline constexpr int kScreenCanvas = 3000;
} // namespace draw_order

/// Something flat that is drawn while it is active: a sprite, particles, a canvas. Higher orders cover lower ones.
/// Within one order the farther object comes first, and then the one that became active first.
/// A subclass that has its own activation or deactivation calls these too.
class Drawable : public Component {
public:
    explicit Drawable(int drawOrder) : order(drawOrder), reachesPastPicture(drawOrder < draw_order::kWorldCanvas) {}

    /// Only called when there is a picture to draw, so it must not change the game.
    virtual void Draw(QuadBatch& batch) = 0;

    int order;
    /// When false, the object's position has no say in the order.
    bool sortsByDepth = true;
    /// Part of the scene rather than of the interface: where the window is wider than the picture, it is drawn on
    /// past the picture's sides, as the 3D scene is. Only those that come before every one that is not are.
    bool reachesPastPicture;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

} // namespace engine
