/*
 * Leads from one scene to the next: it saves pending changes, lowers or raises the cover and loads
 * the target. GoToScene records the scene being left in goBack, then FadeTo saves and starts
 * FadeOut. In the new scene, OnActivate uses goBack to choose the music and fades in if the battle
 * has opened. Sweep drives the cover for these fades and for the revive, which closes the cover in
 * one routine and opens it in another.
 */
#include "core/SceneFader.h"

#include "battle/flow/ActionManager.h"
#include "battle/units/Hero_actions.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/Sound.h"
#include "core/TimeStamp.h"
#include "core/Volume.h"
#include "core/storage/SaveFile.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiGroup.h"
#include "missions/MissionEnd.h"

namespace game {

namespace {

// The places in `musicClips`.
constexpr int kMainTheme = 0;
constexpr int kBriefingTheme = 1;
constexpr int kVictoryTheme = 2;

constexpr float kClear = 0;
constexpr float kCovered = 1;
// In sweeps a second.
constexpr float kFadeInSpeed = 1;
constexpr float kFadeOutSpeed = 2;
constexpr float kReviveOutSpeed = 5;
constexpr float kReviveInSpeed = 10;

// While a scene is being left through GoToScene, this names that very scene; after the next one
// has opened, it names the scene the player came from.
bool LastLeft(SceneName scene)
{
    return Values().goBack == NameOf(scene);
}

/// The music sinks as the cover comes down.
void SetMusicLevel(float cover)
{
    // Music at 0.8 under a cover of 0.5 plays at 0.3. The max keeps a curve that dips below 0 from
    // making the music louder than the player's setting.
    engine::Service<engine::AudioMixer>().SetLevel(kMusicLevel, Decibels(Values().gameMusic - std::max(cover, kClear)));
}

// The order decides: the roster entered from the profile gets the main theme, not the briefing
// one. Where no case fits, the music is left as it is.
void ChooseMusic()
{
    const auto play = [](int theme) { Values().gameMusicSource->Play(Values().musicClips.at(theme)); };
    if (InScene(SceneName::WinGameScene)) {
        play(kVictoryTheme);
    } else if (LastLeft(SceneName::RosterScene) || LastLeft(SceneName::ProfileScene)) {
        play(kMainTheme);
    } else if (InScene(SceneName::RosterScene) || InScene(SceneName::DailyBonusScene)) {
        play(kBriefingTheme);
    }
}

const char* TrueOrFalse(bool flag)
{
    return flag ? "True" : "False";
}

} // namespace

void SceneFader::OnActivate()
{
    Values().playedLastUpdate = NowStamp();
    cover_ = img->Get<engine::UiGroup>();
    // May be unset in a scene that does not lead to the battle. FadeOut uses it without a test
    // when the battle is the target.
    if (missionImage) {
        missionImage->SetActive(false);
    }
    ChooseMusic();
    if (InScene(SceneName::MissionScene)) {
        fadeIn_ = StartRoutine(FadeIn());
    } else {
        cover_->SetAlpha(kClear);
        SetUpScene();
    }
}

void SceneFader::SetUpScene()
{
    img->SetActive(false);
    SetMusicLevel(kClear);
}

void SceneFader::GoToScene(std::string_view scene)
{
    const std::optional<SceneName> known = SceneNamed(scene);
    if (!known) {
        throw std::invalid_argument(fmt::format("there is no scene \"{}\"", scene));
    }
    GoToScene(*known);
}

void SceneFader::GoToScene(SceneName scene)
{
    PlaySound(scene == SceneName::MissionScene ? Sound::Accept : Sound::Click);
    // Must precede FadeTo, which decides by goBack whether heroes are saved.
    Values().goBack = engine::ActiveSceneName();
    FadeTo(scene);
}

void SceneFader::FadeTo(SceneName scene)
{
    // A fade-in still running would fight the new sweep over the cover, and its end would switch
    // the cover off.
    fadeIn_.Stop();
    img->SetActive(true);
    // The heroes' experience of a won mission is stored with the win, or neither is.
    AtOneSavePoint([] {
        if (LastLeft(SceneName::RosterScene) || LastLeft(SceneName::MissionScene) || LastLeft(SceneName::BaseScene)) {
            UpdateHeroesChanged();
        }
        const DefaultGameValues& values = Values();
        if (values.InTutorial() || values.prefsChanges || values.statsChanges || values.goalsChanges) {
            UpdatePlayerChanged();
        }
    });
    StartRoutine(FadeOut(scene));
}

void SceneFader::UpdateHeroesChanged()
{
    Values().SaveMarkedHeroes();
}

void SceneFader::UpdatePlayerChanged()
{
    DefaultGameValues& values = Values();
    engine::LogInfo("prefsChanges:{}, statsChanges:{}, goalsChanges:{}", TrueOrFalse(values.prefsChanges),
                    TrueOrFalse(values.statsChanges), TrueOrFalse(values.goalsChanges));
    // The exchange stands first so that the flag is cleared in the tutorial as well; the other way
    // round, the short circuit would skip it.
    if (std::exchange(values.prefsChanges, false) || values.InTutorial()) {
        values.SetPlayerPreferences();
    }
    if (std::exchange(values.statsChanges, false)) {
        values.SetPlayerData();
    }
    if (std::exchange(values.goalsChanges, false)) {
        values.SetGoalData();
    }
}

// Speed is in sweeps a second, so 2 takes half a second. A start at kCovered runs the curve
// backwards. The last step may overshoot, as 0.98 + 0.05 = 1.03, so the curve can be asked for a
// point slightly outside 0 to 1.
engine::Routine SceneFader::Sweep(float from, float perSecond, bool withMusic)
{
    for (float done = 0; done < 1;) {
        done += perSecond * engine::FrameTime();
        const float opacity = curve.Evaluate(from == kClear ? done : 1 - done);
        cover_->SetAlpha(opacity);
        if (withMusic) {
            SetMusicLevel(opacity);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine SceneFader::FadeIn()
{
    co_await Sweep(kCovered, kFadeInSpeed, true);
    SetUpScene();
}

engine::Routine SceneFader::FadeOut(SceneName scene)
{
    auto& scenes = engine::Service<engine::Scenes>();
    if (scene != SceneName::MissionScene) {
        // The fade-in may have been stopped halfway, with the music still low.
        SetMusicLevel(kClear);
        scenes.Load(NameOf(scene));
        co_return;
    }
    missionImage->SetActive(true);
    co_await Sweep(kClear, kFadeOutSpeed, true);
    // Loads by index, so the order of SceneName must match the scene indices.
    scenes.LoadInBackground(static_cast<int>(scene));
}

void SceneFader::ReviveFade()
{
    StartRoutine(ReviveFadeOut());
}

// Leaves the screen covered, so the squad is reset out of sight. ReviveFadeIn has to follow to
// take the cover away.
engine::Routine SceneFader::ReviveFadeOut()
{
    img->SetActive(true);
    co_await Sweep(kClear, kReviveOutSpeed, false);
    UpdatePlayerChanged();
    ActionManager::Instance->missionEnd->Get<MissionEnd>().ResetSquad();
}

engine::Routine SceneFader::ReviveFadeIn()
{
    PlaySound(Sound::Revive);
    co_await Sweep(kCovered, kReviveInSpeed, false);
    img->SetActive(false);
    for (const HeroPtr& slot : Squad().playerSquad) {
        // Slots always hold a hero object, so it is the empty ones and those without a figure on
        // the field that are skipped.
        if (slot->IsInSquad() && slot->prefab) {
            slot->prefab->Get<Hero_actions>().ShowReviveWind();
        }
    }
}

} // namespace game
