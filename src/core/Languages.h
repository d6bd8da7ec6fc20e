#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

#include <array>
#include <string>

namespace game {

/// A label that needs no language file: it has one text for Thai and one for every other language.
class Languages : public engine::Behaviour {
public:
    /// Leaves a label named "RecruitTime" to the recruit clock until recruits are ready.
    bool checkParent = false;
    engine::Ref<engine::Label> textParent;
    /// The general text, then the Thai one.
    std::array<std::string, 2> translations;

    void UpDate() const;

private:
    void OnActivate() override { UpDate(); }
};

/// Switches such a label on, and so refreshes it.
class SwitchOnLanguageScript : public engine::Behaviour {
public:
    engine::Ref<Languages> languageScript;

private:
    void OnActivate() override { languageScript->SetEnabled(true); }
};

} // namespace game
