/*
 * Turns enumerators into their names, and scene names back into enumerators. Each table is indexed
 * by the enumerator's value, so its order must match the enumeration: an entry out of place gives
 * a wrong name without an error, while a value beyond the table makes at() throw. The returned
 * views point to string literals, and so stay valid after a local table is gone.
 */
#include "core/ClassType.h"
#include "core/EnemyClassName.h"
#include "core/LanguageType.h"
#include "core/SceneName.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// Serves both directions, so NameOf and SceneNamed cannot disagree.
constexpr std::array kSceneNames{"SplashScene",  "BaseScene",    "MapScene",     "RosterScene",    "GoalsScene",
                                 "MissionScene", "ProfileScene", "WinGameScene", "DailyBonusScene"};

} // namespace

std::string_view NameOf(ClassType type)
{
    constexpr std::array kNames{"gunner", "recon",  "sniper", "medic",  "familiar", "none",
                                "dead",   "energy", "ammo",   "medbay", "upx1",     "upx2"};
    return kNames.at(static_cast<std::size_t>(type));
}

std::string_view NameOf(EnemyClassName enemy)
{
    constexpr std::array kNames{
        "zombie",          "zombiePolice",          "zombieSoldier",       "zombieHulk",
        "zombieTank",      "zombieInfected",        "zombieInfectedHulk",  "zombieInfectedTank",
        "zombieCult",      "zombieOverlord",        "zombieBoar",          "zombieBuffalo",
        "zombieCrab",      "zombieTurtle",          "zombieSpider",        "zombieBlackScorpion",
        "zombieComodo",    "zombieFattailScorpion", "zombieViper",         "zombieJackal",
        "zombieCrocodile", "zombieBlackBear",       "zombieCrocodileBoss", "zombieBlackBearBoss",
        "zombieViperBoss"};
    return kNames.at(static_cast<std::size_t>(enemy));
}

std::string_view NameOf(LanguageType language)
{
    // LanguageType::th has the value 10 and so finds the eleventh code.
    constexpr std::array kCodes{"en", "ru", "de", "es", "fr", "nl", "pt", "ja", "zh", "ko", "th", "it"};
    return kCodes.at(static_cast<std::size_t>(language));
}

std::string_view NameOf(SceneName scene)
{
    return kSceneNames.at(static_cast<std::size_t>(scene));
}

std::optional<SceneName> SceneNamed(std::string_view name)
{
    // The spelling must match exactly, case included. "MapScene" is found at index 2 and becomes
    // the enumerator with that value.
    const auto* const found = std::find(kSceneNames.begin(), kSceneNames.end(), name);
    if (found == kSceneNames.end()) {
        return std::nullopt;
    }
    return static_cast<SceneName>(found - kSceneNames.begin());
}

bool InScene(SceneName scene)
{
    return engine::ActiveSceneName() == NameOf(scene);
}

} // namespace game
