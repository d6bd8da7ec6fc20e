/*
 * Plays the victory scene. OnActivate gathers the squad's heroes and sets the texts, OnFrame waits
 * until they are all ready and then calls TakeOff, and TakeOff moves the chinook and starts the
 * routine that brings up text and menu. The camera's move is a component of its own and does not
 * wait for the heroes.
 */
#include "missions/WinSceneScript.h"

#include "battle/units/Hero_actions.h"
#include "core/Campaign.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/SceneName.h"
#include "core/Text.h"
#include "core/effects/Rotator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Tween.h"
#include "engine/ui/UiGroup.h"

#include <algorithm>

namespace game {

namespace {

bool IsCampaignWon()
{
    return Values().currentMission >= kLastMission;
}

} // namespace

void WinSceneScript::OnActivate()
{
    constexpr int kCountryTitle = 2;
    constexpr int kCampaignTitle = 4;

    for (const HeroPtr& hero : Squad().playerSquad) {
        // Checked before `prefab` is followed, because an empty slot holds a record without a
        // squad hero.
        if (hero->IsInSquad()) {
            squadMemberScript_.emplace_back(hero->prefab->Get<Hero_actions>());
        }
    }
    Values().goBack = NameOf(SceneName::WinGameScene);

    ShowText(*icon_winText, Constants::winStateTexts.Text(IsCampaignWon() ? kCampaignTitle : kCountryTitle),
             TextStyle::Title);
    const std::string message = LineText(IsCampaignWon() ? Line::CampaignWon : Line::CountryCompleted);
    ShowText(*winText, "<size=110%>" + LineText(Line::Congratulations) + "</size><br>" + message, TextStyle::Outlined);
}

void WinSceneScript::OnFrame()
{
    constexpr float kFadePerFrame = 0.005f;

    if (winTextGroup->IsSwitchedOn()) {
        // From 0 to full takes 200 frames, so the time depends on the frame rate.
        winTextCanvas->SetAlpha(engine::MoveTowards(winTextCanvas->Alpha(), 1, kFadePerFrame));
    }
    // The flag lets the take-off start only once. With no heroes gathered the test is true at
    // once.
    if (!chinookTakeOff_ &&
        std::ranges::all_of(squadMemberScript_, [](const auto& member) { return member->isReady; })) {
        TakeOff();
    }
}

void WinSceneScript::TakeOff()
{
    constexpr float kDoorSeconds = 2;
    constexpr float kFlightSeconds = 10;
    constexpr float kRotorSpeed = 2000;

    chinookTakeOff_ = true;
    engine::Tween(*chinookCargoDoor, kDoorSeconds)
        .Drive([door = chinookCargoDoor, open = chinookCargoDoor->LocalRotation()](float t) {
            // Starts from the rotation captured at the beginning, so `t` alone decides the angle.
            door->SetLocalRotation(engine::Slerp(open, engine::kNoRotation, t));
        })
        .OnComplete([this] { downwash->Stop(); });

    // Up is -z on the landing ground.
    std::vector<engine::Vec3> path{{0, 0, 0}, {0, 0, -2.5f}, {0, 0, -5}, {-5, -20, -20}};
    for (engine::Vec3& point : path) {
        // The points are offsets until here. For a chinook at (3, 0, 0) the last one becomes (-2,
        // -20, -20).
        point += chinook->LocalPosition();
    }
    engine::Tween(*chinook, kFlightSeconds).LocalPath(path);
    chinook->Get<Rotator>().SetEnabled(true);
    chinookFrontRotator->rotateSpeed = -kRotorSpeed;
    chinookBackRotator->rotateSpeed = kRotorSpeed;

    chinookAudio->loop = true;
    chinookAudio->Play(chinookClips.at(1));
    StartRoutine(ShowWinText());
}

engine::Routine WinSceneScript::ShowWinText()
{
    constexpr float kSecondsToText = 6;
    constexpr float kSecondsToMenu = 4;

    co_await engine::Seconds(kSecondsToText);
    winTextGroup->SetActive(true);
    fireworks->SetActive(IsCampaignWon());
    // The menu comes 6 + 4 = 10 seconds after take-off, as the flight ends.
    co_await engine::Seconds(kSecondsToMenu);
    winEndMenu->SetActive(true);
    sunRays->SetActive(true);
    endTextInfo->SetActive(true);
}

void WinSceneCameraZoom::OnFirstFrame()
{
    constexpr float kSeconds = 13;
    engine::Tween(Object(), kSeconds).Path({{0, 0.25f, 0}, {0, 0.25f, -9.2f}});
}

} // namespace game
