/*
 * Follows a background load frame by frame, lets the new scene activate once the minimum time has
 * passed, and hides itself when nothing is loading.
 */
#include "core/LoadingScreen.h"

#include "core/SharedInstance.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace game {

void LoadingScreen::OnCreate()
{
    if (BecomeSharedInstance(*this)) {
        Configure();
        Hide();
    }
}

void LoadingScreen::Configure()
{
    // Kept so that SetProgress can stretch the bar along x and leave y and z as authored.
    barFillLocalScale_ = barFill->LocalScale();
    barFill->Parent()->SetActive(!hideProgressBar);
    percentLoadedText->Object().SetActive(!hidePercentageText);
}

void LoadingScreen::Show()
{
    Object().SetActive(true);
    // A load that finishes early now waits until OnFrame allows it.
    engine::Service<engine::Scenes>().AllowActivation(false);
    SetProgress(0);
    timeElapsed_ = 0;
}

void LoadingScreen::Hide()
{
    Object().SetActive(false);
}

void LoadingScreen::OnFrame()
{
    auto& scenes = engine::Service<engine::Scenes>();
    SetProgress(scenes.Progress());
    if (!scenes.IsLoading()) {
        Hide();
        return;
    }
    timeElapsed_ += engine::FrameTime();
    if (timeElapsed_ >= MIN_TIME_TO_SHOW) {
        scenes.AllowActivation(true);
    }
}

void LoadingScreen::SetProgress(float progress) const
{
    barFill->SetLocalScale({progress, barFillLocalScale_.y, barFillLocalScale_.z});
    // Rounds up, so a progress of 0.005 already reads 1%.
    percentLoadedText->SetText(std::to_string(engine::CeilToInt(progress * 100)) + "%");
}

} // namespace game
