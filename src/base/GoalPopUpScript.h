#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

namespace engine {
class Label;
}

namespace game {

/// The pop-up that names the goals just reached. The base borrows it for its greeting after the first win.
class GoalPopUpScript : public engine::Behaviour {
public:
    /// At least three, each with a label as its first child.
    std::vector<engine::Ref<engine::SceneObject>> goalPopUpPanel;
    engine::Ref<engine::Label> goalTitle;
    engine::Ref<engine::Label> goalSignOff;
    /// Event 0 is the greeting.
    bool showEvent = false;
    int eventNum = 0;

    void Close() const;

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

} // namespace game
