#pragma once

#include "core/Line.h"
#include "engine/scene/Behaviour.h"

namespace game {

/// Keeps the label on its object showing one line of the current language.
class GetTextScript : public engine::Behaviour {
public:
    explicit GetTextScript(Line line = {}, bool title = false) : lineNum(line), isTitle(title) {}

    Line lineNum;
    /// A title keeps the material that it was given.
    bool isTitle;
    bool outline = false;
    bool tightLines = false;
    bool winState = false;
    /// Leaves a label named "RecruitTime" to the recruit clock until recruits are ready.
    bool checkParent = false;
    /// Replaces "@", unless it is 0.
    int numAfterTxt = 0;

    void UpDate() const;

private:
    void OnActivate() override { UpDate(); }
};

} // namespace game
