#include "scenes/shop/LocalVideos.h"

#include "base/Supplies.h"
#include "engine/scene/Time.h"
#include "engine/ui/Seam.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/TitlePicture.h"
#include "scenes/shop/Captions.h"

namespace game::scenes {

using namespace kit;
using engine::VideoResult;

namespace {

constexpr float kVideoSeconds = 15;
constexpr const char* kPlacement = Supplies::myPlacementId;

engine::RewardedVideos& Videos()
{
    return engine::Service<engine::RewardedVideos>();
}

/// Runs on unscaled time, since a video may open over a paused game.
class Countdown final : public engine::Behaviour {
public:
    engine::Ref<engine::Label> seconds;
    engine::Ref<engine::Image> bar;
    Action onEnd;

private:
    void OnFrame() override
    {
        played_ = std::min(played_ + engine::UnscaledFrameTime(), kVideoSeconds);
        seconds->SetText(std::to_string(static_cast<int>(std::ceil(kVideoSeconds - played_))));
        bar->SetFillAmount(played_ / kVideoSeconds);
        if (played_ >= kVideoSeconds) {
            onEnd();
        }
    }

    float played_ = 0;
};

void BuildVideoScreen(SceneObject& root, const std::function<void(VideoResult)>& end)
{
    // The ground under the squad and the horde, above the tiles that burst from it: a wide window shows the title and
    // the fight beside the hand and the countdown.
    constexpr float kUnderFight = 1695;

    SceneObject& screen = AddScreen(root, "VideoScreen", order::kFader - 1);
    screen.Add<engine::Seam>(kUnderFight);
    AddTitlePicture(screen);
    SceneObject& panel = AddPanel(screen, "Progress", Bottom({kSafeWidth, 440}, {0, kMargin}), PanelLook::Glass);
    AddLabel(panel, "Hint", TopBand(110, kGap, kMargin), caption::kVideoHint, text::kBody.Outlined());

    auto& countdown = screen.Add<Countdown>();
    countdown.bar = AddStatBar(panel, "Bar", TopBand(56, 150, kMargin), color::kGold).fill;
    countdown.seconds = AddChip(panel, "SecondsLeft", BottomLeft({300, 120}, {kMargin, 64}), "icons/clock").value;
    countdown.onEnd = [end] { end(VideoResult::Finished); };
    const Button skip = AddButton(panel, "SkipButton", BottomRight(kButtonSize, Vec2(kMargin)), Tone::Neutral,
                                  caption::kSkipVideo, [end] { end(VideoResult::Skipped); });
    skip.button.answersBack = true;
}

} // namespace

void LocalVideos::Initialise(const std::string& /*serviceId*/)
{
    if (!std::exchange(initialised_, true)) {
        Videos().ReportReady(kPlacement);
    }
}

bool LocalVideos::IsReady(const std::string& placement) const
{
    return initialised_ && !screen_ && placement == kPlacement;
}

void LocalVideos::Show(const std::string& placement)
{
    const engine::Template video(
        "Video", [this](SceneObject& root) { BuildVideoScreen(root, [this](VideoResult result) { End(result); }); });
    screen_ = video.Copy();
    Videos().ReportStarted(placement);
}

void LocalVideos::End(VideoResult result)
{
    // It stays up, and blocks input, until the end of the frame.
    if (const auto screen = std::exchange(screen_, nullptr)) {
        screen->Destroy();
        Videos().ReportFinished(kPlacement, result);
        Videos().ReportReady(kPlacement);
    }
}

} // namespace game::scenes
