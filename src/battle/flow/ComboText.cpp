#include "battle/flow/ComboText.h"

#include "battle/flow/BannerPlacement.h"
#include "board/PuzzleManager.h"
#include "core/Constants.h"
#include "core/SceneName.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kFontSize = 150;

constexpr engine::Vec2 kWavePosition{0, 650};
constexpr float kWaveScale = 1.4f;
constexpr float kWaveSeconds = 1;
constexpr int kWaveSound = 8;

constexpr engine::Vec2 kBattleComboPosition{0, 200};
constexpr engine::Vec2 kDailyBonusComboPosition{0, 600};
constexpr float kComboScale = 1.1f;
constexpr float kComboSeconds = 0.5f;
constexpr int kShallowestCombo = 2;

} // namespace

void ComboText::OnActivate()
{
    auto& label = Object().Get<engine::Label>();
    label.SetFontSize(kFontSize);
    swell_.Remove();
    flash_.Remove();
    // A banner that cuts another short would otherwise fade back to that one's half-shown colour and stay there.
    label.SetAlpha(0);

    const float lift = engine::UiRect::Of(*Object().Parent()).AnchoredPosition().y;
    const auto clearOfTheFight = [&](engine::Vec2 wanted, float scale) {
        label.GetRect().SetAnchoredPosition(
            {wanted.x, HeightClearOfTheFight(kFontSize * scale, lift + wanted.y) - lift});
    };
    if (newWave) {
        clearOfTheFight(kWavePosition, kWaveScale);
        Swell(kWaveScale, kWaveSeconds, comboEffect.at(kWaveSound));
        return;
    }
    if (InScene(SceneName::MissionScene)) {
        clearOfTheFight(kBattleComboPosition, kComboScale);
    } else if (InScene(SceneName::DailyBonusScene)) {
        label.GetRect().SetAnchoredPosition(kDailyBonusComboPosition);
    }
    const int sound = std::clamp(PuzzleManager::Instance->timesRun - kShallowestCombo, 0, kWaveSound - 1);
    Swell(kComboScale, kComboSeconds, comboEffect.at(sound));
}

void ComboText::Swell(float scale, float seconds, const engine::AudioClip& clip)
{
    swell_ = engine::Tween(Object(), seconds).Scale(scale);
    flash_ = engine::Tween(Object(), seconds)
                 .Tint(Object().Get<engine::Label>(), engine::kWhite)
                 .PingPong(2)
                 .OnComplete([this] { StartRoutine(Hide()); });
    sfxSource->Play(clip);
}

engine::Routine ComboText::Hide()
{
    newWave = false;
    co_await engine::Seconds(Constants::ComboDuration);
    Object().SetLocalScale(1);
    Object().SetActive(false);
}

} // namespace game
