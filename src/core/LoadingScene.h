#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace game {

/// Shows the splash for three seconds, starts the game up behind it, and then lets the base take over.
class LoadingScene : public engine::Behaviour {
public:
    /// Made once the splash has been drawn, so that the window is never blank while the save loads.
    engine::Template sharedObjects;

private:
    void OnFirstFrame() override;
    engine::Routine StartUp();
    static engine::Routine LoadAsyncOperation();
};

} // namespace game
