#include "core/InitialLanguageSetUp.h"

#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/Sound.h"
#include "engine/platform/Log.h"
#include "engine/platform/Strings.h"
#include "engine/scene/World.h"

#include <ranges>

namespace game {

namespace {

constexpr int kRussianToggle = 3;

/// A name that the player has chosen stays.
void TranslateStartingHeroes()
{
    for (const HeroPtr& hero : Values().playerRoster | std::views::take(kHeroClassCount)) {
        if (hero->heroName == engine::UpperCase(NameOf(hero->Class()))) {
            hero->heroName = Constants::classNames.Text(hero->classType);
            hero->MarkChanged();
        }
    }
}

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
    if (values.Language() != LanguageType::en) {
        TranslateStartingHeroes();
    }
    for (const game::Languages* label : engine::World::Current().FindAllActive<game::Languages>()) {
        label->UpDate();
    }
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
