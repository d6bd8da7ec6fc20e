#include "battle/flow/SkillText.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"

namespace game {

void SkillText::OnActivate()
{
    constexpr float kFontSize = 70;
    constexpr engine::Vec2 kPosition{0, 60};
    constexpr float kFadeSeconds = 3;

    auto& label = Object().Get<engine::Label>();
    label.SetFontSize(kFontSize);
    label.GetRect().SetAnchoredPosition(kPosition);
    label.SetColor(engine::kWhite);

    fade_.Remove();
    fade_ = engine::Tween(Object(), kFadeSeconds).Tint(label, engine::kWhite.WithAlpha(0)).OnComplete([this] {
        Object().SetActive(false);
    });
    sfxSource->Play();
}

} // namespace game
