/*
 * Holds the base back until a language is confirmed. A toggle changes the running language and
 * refreshes two texts, but saves nothing. Confirming applies the language, translates names that
 * are still defaults, refreshes the active labels, saves, and then enables the base and switches
 * this object off. If the language was confirmed earlier, that last step happens at once.
 */
#include "core/InitialLanguageSetUp.h"

#include "base/Player_Stencil.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace game {

namespace {

constexpr int kRussianToggle = 3;

} // namespace

void InitialLanguageSetUp::OnActivate()
{
    if (Values().languageConfirmed) {
        GiveWayToBase();
        return;
    }
    bg->SetActive(true);
    languageToggle->SetActive(true);
    engine::LogInfo("started");
}

void InitialLanguageSetUp::Languages(const engine::Toggle& changed) const
{
    // A toggle that goes off is ignored, so only the newly chosen one sets the language.
    if (!changed.IsOn()) {
        return;
    }
    const bool isRussian = &changed.Object() == &languageToggle->Child(0).Child(kRussianToggle);
    PlaySound(Sound::Click);
    Values().gameLanguage = static_cast<int>(isRussian ? LanguageType::ru : LanguageType::en);
    playTxt->UpDate();
    changeTxt->UpDate();
}

void InitialLanguageSetUp::ConfirmLanguage() const
{
    DefaultGameValues& values = Values();
    values.ApplyLanguage(values.Language());
    PlayerSquad::TranslateDefaultNames();
    if (values.Language() != LanguageType::en && IsPlaceholderName(values.playerName)) {
        values.playerName = LineText(Line::DefaultPlayerName);
    }
    for (const game::Languages* label : engine::World::Current().FindAllActive<game::Languages>()) {
        label->UpDate();
    }
    // Must be set before the save, since SetPlayerPreferences writes kNoLanguage while it is
    // false.
    values.languageConfirmed = true;
    values.SetPlayerPreferences();
    GiveWayToBase();
}

void InitialLanguageSetUp::GiveWayToBase() const
{
    baseScript->SetEnabled(true);
    Object().SetActive(false);
}

} // namespace game
