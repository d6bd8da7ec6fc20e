#pragma once

#include "core/Languages.h"
#include "engine/ui/Toggle.h"

namespace game {

/// Asks for the language on the very first start, and holds the base back until the player has answered.
class InitialLanguageSetUp : public engine::Behaviour {
public:
    /// Its first child holds the toggles: child 3 stands for Russian, any other for English.
    engine::Ref<engine::SceneObject> languageToggle;
    engine::Ref<engine::SceneObject> bg;
    engine::Ref<engine::Behaviour> baseScript;
    engine::Ref<game::Languages> playTxt;
    engine::Ref<game::Languages> changeTxt;

    void Languages(const engine::Toggle& changed) const;
    void ConfirmLanguage() const;

private:
    void OnActivate() override;
    void GiveWayToBase() const;
};

} // namespace game
