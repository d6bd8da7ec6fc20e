/*
 * Runs the result banner as a chain of tweens and routines. OnActivate prepares the hidden parts
 * for the scene and starts the first pop-in; when a fade ends, FadeIn steps childNum_ and either
 * waits and comes back through DoAnime or ends in Hide, which hands over to the camera or a panel.
 * childNum_ counts the parts of a battle group, but in the daily bonus the entries of
 * statesToActivate_. The preparation has to come first, since the pop-ins rely on stateNum_ or on
 * that list.
 */
#include "battle/flow/EndMissionText.h"

#include "base/DailyBonusActionManager.h"
#include "battle/flow/ActionManager.h"
#include "battle/flow/ZoomInCamera.h"
#include "board/PuzzleManager.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/SceneName.h"
#include "core/Text.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

/// The entries of Constants::winStateTexts. The first two are also the battle's groups.
enum BannerText { kVictory, kDefeat, kCountryCompleted, kBonusesAwarded };

constexpr int kWinSound = 0;
constexpr int kLossSound = 3;
constexpr int kPartCount = 3;
constexpr float kFadeSeconds = 0.5f;

/// The parts of a group come up out of the dark.
constexpr engine::Color kHiddenPart = engine::Color::FromBytes(1, 1, 1, 0);
constexpr float kPartScale = 1.5f;
constexpr float kTextScale = 2;
constexpr float kPartPause = 0.15f;

constexpr float kMedalStartScale = 2;
constexpr float kMedalScale = 1.35f;
constexpr float kMedalSeconds = 1;
// After a fade of 0.5 s this brings the next medal in at 0.75 s, when the 1 s bounce of the one
// before has 0.25 s left.
constexpr float kMedalPause = 0.25f;
constexpr engine::Color kRayColor{0.905f, 0.312f, 0.795f, 1};
constexpr float kRaySeconds = 0.75f;

} // namespace

void EndMissionText::OnActivate()
{
    childNum_ = 0;
    if (InScene(SceneName::MissionScene)) {
        const int result = Values().missionSuccess ? kVictory : kDefeat;
        // One index serves for both, because the first two texts stand in the order of the groups.
        PrepareGroup(result, result);
    } else if (InScene(SceneName::WinGameScene)) {
        // The victory group with a text of its own. DoAnime has no branch for this scene, so
        // nothing here fades the parts in.
        PrepareGroup(0, kCountryCompleted);
    } else if (InScene(SceneName::DailyBonusScene)) {
        PrepareMedals();
    }

    if (!Values().missionSuccess) {
        sfxSource.at(kLossSound)->Play();
    } else if (InScene(SceneName::MissionScene)) {
        sfxSource.at(kWinSound)->Play();
    }
    DoAnime();
}

void EndMissionText::OnDeactivate()
{
    // The fade's completion uses this object and starts the next part, so no tween may outlive the
    // active banner.
    bounce_.Remove();
    fade_.Remove();
    glow_.Remove();
}

void EndMissionText::PrepareGroup(int group, int text)
{
    stateNum_ = group;
    for (engine::SceneObject* part : missionStates.at(group)->Children()) {
        part->SetLocalScale(kPartScale);
        part->Get<engine::Graphic>().SetColor(kHiddenPart);
        if (auto* label = part->Find<engine::Label>()) {
            winStateTxt = label;
        }
    }
    ShowText(*winStateTxt, Constants::winStateTexts.Text(text), TextStyle::Title);
    missionStates.at(group)->SetActive(true);
}

void EndMissionText::PrepareMedals()
{
    ShowText(*winStateTxt, Constants::winStateTexts.Text(kBonusesAwarded), TextStyle::Title);
    for (int bar = 0; bar < DailyBonusActionManager::kBars; ++bar) {
        const bool full = DailyBonusActionManager::Instance->dailyBonusFull.at(bar);
        for (const auto& part : {missionStates.at(bar), missionRays.at(bar)}) {
            part->Get<engine::Image>().SetColor(engine::kWhite.WithAlpha(0));
            // This only switches on: a part that is on already stays on for a bar that is not
            // full, at zero alpha.
            part->SetActive(full || part->IsSwitchedOn());
        }
        missionStates.at(bar)->SetLocalScale(kMedalStartScale);
        if (full) {
            // With bars 0 and 2 full the list is {0, 2}, and a childNum_ of 1 brings in medal 2.
            statesToActivate_.push_back(bar);
        }
    }
}

void EndMissionText::DoAnime()
{
    if (InScene(SceneName::MissionScene)) {
        PopInPart();
    } else if (InScene(SceneName::DailyBonusScene)) {
        PopInMedal();
    }
}

void EndMissionText::PopInPart()
{
    engine::SceneObject& part = missionStates.at(stateNum_)->Child(childNum_);
    const float scale = part.Find<engine::Image>() ? kPartScale : kTextScale;
    bounce_ = engine::Tween(part, kFadeSeconds).Scale(scale).Easing(engine::Ease::BounceOut);
    FadeIn(part, kPartPause);
}

void EndMissionText::PopInMedal()
{
    // Holds when no bar is full, or after the last medal when fewer than three are.
    if (childNum_ >= std::ssize(statesToActivate_)) {
        StartRoutine(Hide());
        return;
    }
    engine::SceneObject& medal = *missionStates.at(statesToActivate_.at(childNum_));
    engine::SceneObject& rays = *missionRays.at(statesToActivate_.at(childNum_));
    medal.Get<engine::AudioSource>().Play();
    bounce_ = engine::Tween(medal, kMedalSeconds).Scale(kMedalScale).Easing(engine::Ease::BounceOut);
    FadeIn(medal, kMedalPause);
    glow_ = engine::Tween(rays, kRaySeconds).Tint(rays.Get<engine::Image>(), kRayColor);
}

void EndMissionText::FadeIn(engine::SceneObject& part, float pause)
{
    fade_ =
        engine::Tween(part, kFadeSeconds).Tint(part.Get<engine::Graphic>(), engine::kWhite).OnComplete([this, pause] {
            ++childNum_;
            // The count is stepped before the test, so after the third part it is 3 and the
            // hand-over begins. With two medals it stops at 2: one more wait follows, and
            // PopInMedal finds the list used up.
            StartRoutine(childNum_ < kPartCount ? Wait(pause) : Hide());
        });
}

engine::Routine EndMissionText::Wait(float pause)
{
    co_await engine::Seconds(pause);
    DoAnime();
}

engine::Routine EndMissionText::Hide()
{
    co_await engine::Seconds(Constants::ComboDuration);
    if (InScene(SceneName::DailyBonusScene)) {
        PuzzleManager::Instance->StopCheckForPotentialMatches();
        DailyBonusActionManager::Instance->missionEnd->SetActive(true);
    } else if (Values().missionSuccess) {
        engine::Camera::Main()->Object().Get<ZoomInCamera>().SetEnabled(true);
    } else {
        PuzzleManager::Instance->StopCheckForPotentialMatches();
        ActionManager::Instance->missionEnd->SetActive(true);
    }
}

} // namespace game
