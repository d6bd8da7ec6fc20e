#include "battle/flow/SkillText.h"

#include "battle/flow/BannerPlacement.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

#include <utility>

namespace game {

void SkillText::OnActivate()
{
    constexpr float kFontSize = 70;
    constexpr engine::Vec2 kPosition{0, 60};
    constexpr float kFadeSeconds = 3;

    auto& label = Object().Get<engine::Label>();
    label.SetFontSize(kFontSize);
    const float lift = engine::UiRect::Of(*Object().Parent()).AnchoredPosition().y;
    label.GetRect().SetAnchoredPosition({kPosition.x, HeightClearOfTheFight(kFontSize, lift + kPosition.y) - lift});
    const engine::Color color = std::exchange(nextColor, engine::kWhite);
    label.SetColor(color);

    fade_.Remove();
    fade_ = engine::Tween(Object(), kFadeSeconds).Tint(label, color.WithAlpha(0)).OnComplete([this] {
        Object().SetActive(false);
    });
    sfxSource->Play();
}

} // namespace game
