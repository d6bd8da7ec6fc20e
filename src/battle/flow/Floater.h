#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// A pooled hit number over an enemy or a hero's stat bar. Each hit throws it up with a punch; it rises, slowing, and
/// fades out, and hides a second after the last hit.
/// It goes where what it follows goes. Its label is on its own object.
class Floater : public engine::Behaviour {
public:
    /// The enemy that was hit, or the stat bar of the hero.
    engine::Ref<engine::SceneObject> objectToFollow;

    /// Starts over for a further hit; the caller then writes the new total.
    void TextReset();
    /// Over what it follows, as far risen as it has by now.
    void RepositionHealthBar() const;

private:
    void OnActivate() override;
    void OnFrame() override;
    engine::Routine Hide();
    /// Makes the owner forget this text, so that its next hit starts a new total.
    void LeaveOwner() const;
    void ClearText() const;
    /// Starts it at a slightly different place from the last number, risen nothing.
    void Restart();

    engine::TaskHandle hide_;
    /// In fractions of the screen.
    engine::Vec2 jitter_{};
    /// Since the latest hit.
    float age_ = 0;
    /// In canvas units.
    float risen_ = 0;
};

} // namespace game
