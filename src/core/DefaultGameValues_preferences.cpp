/*
 * Reads and writes the player's settings as named keys in the preferences store. Loading and
 * saving walk the same tables of keys and members, so the two stay in step. A marker key decides
 * what a start does: with it the stored values replace the fields, and without it the fields'
 * present values become the first save. The language and the two lists are handled apart from the
 * tables, with checks of their own.
 */
#include "core/DefaultGameValues.h"

#include "core/PlayerSquad.h"
#include "core/storage/IntArrayPreference.h"
#include "core/storage/SaveHealth.h"
#include "core/storage/StoredNumber.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"

#include <array>

namespace game {

namespace {

using Self = DefaultGameValues;

// Ties a stored key to a member of the same type, so an entry added to a table is both saved and
// loaded. A renamed key no longer finds the value stored under its old name.
template <class T>
struct Key {
    const char* name;
    T Self::* field;
};

// The start value of each field is the default of its key.
constexpr std::array<Key<std::string>, 2> kTextKeys{{
    {"playerName", &Self::playerName},
    {"currentProvince", &Self::currentProvince},
}};
constexpr std::array<Key<float>, 6> kFloatKeys{{
    {"version", &Self::version},
    {"gameSpeed", &Self::gameSpeed},
    {"gameVolume", &Self::gameVolume},
    {"gameAmbience", &Self::gameAmbience},
    {"gameMusic", &Self::gameMusic},
    {"gameScenery", &Self::gameScenery},
}};
constexpr std::array<Key<int>, 9> kIntKeys{{
    {"playerSkin", &Self::playerSkin},
    {"invNotice", &Self::invNotice},
    {"gameShadows", &Self::gameShadows},
    {"gameWeather", &Self::gameWeather},
    {"gameTutorials", &Self::gameTutorials},
    {"currentTutorial", &Self::currentTutorial},
    {"missionsAttempted", &Self::missionsAttempted},
    {"recruitDNFs", &Self::recruitDNFs},
    {"currentMission", &Self::currentMission},
}};

engine::Preferences& Store()
{
    return engine::Service<engine::Preferences>();
}

} // namespace

void DefaultGameValues::LoadPreferences()
{
    if (Store().GetInt("saved") == 1) {
        GetPlayerPreferences();
    } else {
        // Only a whole save of the settings is played; another is reset, and the player is told.
        if (Store().WasRead()) {
            Store().SetAside("the file is not a whole save of them");
        }
        // Marked before it is written, so that the first file is already whole.
        Store().SetInt("saved", 1);
        SetPlayerPreferences();
    }
}

void DefaultGameValues::SetPlayerPreferences()
{
    for (const auto& [name, field] : kTextKeys) {
        Store().SetString(name, this->*field);
    }
    for (const auto& [name, field] : kFloatKeys) {
        Store().SetFloat(name, this->*field);
    }
    for (const auto& [name, field] : kIntKeys) {
        Store().SetInt(name, this->*field);
    }
    // A choice that is not yet confirmed is written as kNoLanguage, so the next start asks again.
    Store().SetInt("gameLanguage", languageConfirmed ? gameLanguage : kNoLanguage);
    SetIntArray("eventPopUps", eventPopUps);
    SetIntArray("enemyUnlocked", enemyUnlocked);
    const bool saved = Store().Save();
    // A failed save raises the flag, and a good one does not lower a flag that is already up.
    prefsChanges |= !saved;
    engine::Service<SaveHealth>().Report(SaveHealth::Store::preferences,
                                         saved ? SaveTrouble::none : TroubleOf(Store().SaveError()));
}

void DefaultGameValues::GetPlayerPreferences()
{
    for (const auto& [name, field] : kTextKeys) {
        this->*field = Store().GetString(name, this->*field);
    }
    for (const auto& [name, field] : kFloatKeys) {
        this->*field = Store().GetFloat(name, this->*field);
    }
    for (const auto& [name, field] : kIntKeys) {
        this->*field = SafeCount(Store().GetInt(name, this->*field));
    }
    // The squad must exist by now, because its list of skins sets the upper limit.
    if (playerSkin < 0 || playerSkin >= std::ssize(Squad().heroSkins)) {
        playerSkin = 0;
    }

    // With twelve languages, 0 to 11 count as confirmed, while 12 or a missing key ends as
    // kNoLanguage.
    const int language = Store().GetInt("gameLanguage", kNoLanguage);
    languageConfirmed = language >= 0 && language < kLanguageCount;
    gameLanguage = languageConfirmed ? language : kNoLanguage;

    eventPopUps = GetIntArray("eventPopUps", 0, kEventPopUpCount);
    // A shorter stored list is filled up with zeros, so each pop-up has an entry. The
    // enemyUnlocked list keeps the length that it was read with.
    eventPopUps.resize(kEventPopUpCount);
    enemyUnlocked = GetIntArray("enemyUnlocked", 0, kEnemyUnlockCount);
}

} // namespace game
