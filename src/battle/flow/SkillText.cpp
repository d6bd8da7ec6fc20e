#include "battle/flow/SkillText.h"

#include "battle/flow/BannerPlacement.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

#include <utility>

namespace game {

namespace {

constexpr float kFontSize = 70;

} // namespace

float SkillText::Place()
{
    constexpr engine::Vec2 kPosition{0, 60};

    const float lift = engine::UiRect::Of(*Object().Parent()).AnchoredPosition().y;
    const float height = HeightClearOfTheFight(kFontSize, lift + kPosition.y, Object());
    Object().Get<engine::Label>().GetRect().SetAnchoredPosition({kPosition.x, height - lift});
    return height;
}

void SkillText::StandClear()
{
    // Such a name has been seen already: where the wave's banner leaves it no room clear of the fight, it goes rather
    // than stand over the enemies or the other banner.
    if (CoversTheFight(kFontSize, Place(), Object())) {
        Object().SetActive(false);
    }
}

void SkillText::OnActivate()
{
    constexpr float kFadeSeconds = 3;

    auto& label = Object().Get<engine::Label>();
    label.SetFontSize(kFontSize);
    Place();
    const engine::Color color = std::exchange(nextColor, engine::kWhite);
    label.SetColor(color);

    fade_.Remove();
    fade_ = engine::Tween(Object(), kFadeSeconds).Tint(label, color.WithAlpha(0)).OnComplete([this] {
        Object().SetActive(false);
    });
    sfxSource->Play();
}

} // namespace game
