/*
 * Shows the banner for a new wave or a combo, from placing it to switching it off. OnActivate
 * first undoes what an interrupted showing left behind, then branches on newWave, and both
 * branches end in Swell, which starts the tweens and the sound. When the flash completes, Hide
 * clears newWave, waits and deactivates the object, and OnDeactivate takes the ribbon down with
 * it.
 */
#include "battle/flow/ComboText.h"

#include "battle/flow/BannerPlacement.h"
#include "battle/flow/SkillText.h"
#include "board/PuzzleManager.h"
#include "core/Constants.h"
#include "core/SceneName.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <string>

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

void ComboText::OnCreate()
{
    // Measured once, before OnActivate first narrows or widens the label for a ribbon, so that a
    // combo can get its own width back.
    comboTextWidth_ = Object().Get<engine::Label>().GetRect().Size().x;
    restColor_ = Object().Get<engine::Label>().GetColor().WithAlpha(1);
}

void ComboText::OnActivate()
{
    auto& label = Object().Get<engine::Label>();
    label.SetFontSize(kFontSize);
    swell_.Remove();
    ribbonSwell_.Remove();
    flash_.Remove();
    // A banner cut short by another would keep the size it had swollen to, and be placed for the size it swells to.
    Object().SetLocalScale(1);
    // A new wave without a ribbon still gets the wave's place, scale and sound, but keeps the
    // combo's width and flashes up from transparent.
    const bool onRibbon = newWave && ribbon;
    ShowRibbon(onRibbon);
    engine::UiRect& rect = label.GetRect();
    rect.SetSize({onRibbon ? ribbonTextWidth : comboTextWidth_, rect.Size().y});
    // A wave's name is up in full colour. A combo flashes up from nothing, for a banner that cuts another short would
    // otherwise fade back to that one's half-shown colour and stay there.
    label.SetColor(restColor_.WithAlpha(onRibbon ? 1 : 0));

    // Placement counts heights from the canvas's middle, the label from its parent, so lift is
    // added going in and taken off coming out. With a lift of 100, a wanted 650 is asked for as
    // 750, and an answer of 700 is stored as 600.
    const float lift = engine::UiRect::Of(*Object().Parent()).AnchoredPosition().y;
    const auto clearOfTheFight = [&](engine::Vec2 wanted, float scale) {
        float tall = kFontSize;
        if (onRibbon) {
            // The ribbon's centre lies ribbonDrop below the text's, so twice the drop is added to
            // reach its lower edge from the text's centre. A ribbon 200 high with a drop of 20
            // ends 120 below that centre, hence 240 in all.
            tall = std::max(tall, engine::UiRect::Of(*ribbon).Size().y + 2 * ribbonDrop);
        }
        const float height = HeightClearOfTheFight(tall * scale, lift + wanted.y, Object()) - lift;
        rect.SetAnchoredPosition({wanted.x, height});
        if (onRibbon) {
            engine::UiRect::Of(*ribbon).SetAnchoredPosition({wanted.x, height - ribbonDrop});
        }
    };
    if (newWave) {
        clearOfTheFight(kWavePosition, kWaveScale);
        if (const auto& skill = PuzzleManager::Instance->SkillText; skill && skill->Object().IsActive()) {
            skill->Object().Get<SkillText>().StandClear();
        }
        Swell(kWaveScale, kWaveSeconds, comboEffect.at(kWaveSound));
        return;
    }
    if (InScene(SceneName::MissionScene)) {
        // A combo stands aside, out of the squad's line of fire, where there is room for it.
        const float wide = label.CaretPosition(std::string::npos).x - label.CaretPosition(0).x;
        const engine::Vec2 size = engine::Vec2(wide, kFontSize) * kComboScale;
        const engine::Vec2 lifted{0, lift};
        rect.SetAnchoredPosition(SpotClearOfTheFight(size, kBattleComboPosition + lifted, Object()) - lifted);
    } else if (InScene(SceneName::DailyBonusScene)) {
        rect.SetAnchoredPosition(kDailyBonusComboPosition);
    }
    // timesRun 2 plays sound 0 and 9 plays sound 7; deeper combos stay at 7, because 8 is the
    // wave's.
    const int sound = std::clamp(PuzzleManager::Instance->timesRun - kShallowestCombo, 0, kWaveSound - 1);
    Swell(kComboScale, kComboSeconds, comboEffect.at(sound));
}

void ComboText::OnDeactivate()
{
    ShowRibbon(false);
}

void ComboText::ShowRibbon(bool shown)
{
    if (!ribbon) {
        return;
    }
    ribbonSwell_.Remove();
    ribbon->SetLocalScale(1);
    ribbon->SetActive(shown);
}

void ComboText::Swell(float scale, float seconds, const engine::AudioClip& clip)
{
    swell_ = engine::Tween(Object(), seconds).Scale(scale);
    if (ribbon && ribbon->IsActive()) {
        ribbonSwell_ = engine::Tween(*ribbon, seconds).Scale(scale);
    }
    flash_ = engine::Tween(Object(), seconds)
                 .Tint(Object().Get<engine::Label>(), engine::kWhite)
                 .PingPong(2)
                 .OnComplete([this] { StartRoutine(Hide()); });
    sfxSource->Play(clip);
}

engine::Routine ComboText::Hide()
{
    // Cleared before the wait, so that a flag set during it still holds for the next showing.
    newWave = false;
    co_await engine::Seconds(Constants::ComboDuration);
    Object().SetLocalScale(1);
    Object().SetActive(false);
}

} // namespace game
