#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// A pooled hit number over an enemy or a hero's stat bar. It rises and fades, and hides a second after the last hit.
/// Its label is on its own object.
class Floater : public engine::Behaviour {
public:
    /// The enemy that was hit, or the stat bar of the hero.
    engine::Ref<engine::SceneObject> objectToFollow;

    /// Starts over for a further hit; the caller then writes the new total.
    void TextReset();
    void RepositionHealthBar() const;

private:
    void OnActivate() override;
    void OnFrame() override;
    engine::Routine Hide();
    /// Makes the owner forget this text, so that its next hit starts a new total.
    void LeaveOwner() const;
    void ClearText() const;

    engine::TaskHandle hide_;
};

} // namespace game
