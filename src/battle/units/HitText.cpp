/*
 * Takes floating number texts from a pool and writes numbers on them in a colour gradient, in a
 * font that grows with repeated writing.
 */
#include "battle/units/HitText.h"

#include "board/Puzzle_PoolManager.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"

namespace game::units {
namespace {

float NumberSize()
{
    constexpr float kPoints = 80;
    return Values().missionFontSize * kPoints;
}

} // namespace

engine::SceneObject& StartHitText(engine::SceneObject& over)
{
    engine::SceneObject& text = *Puzzle_PoolManager::SharedInstance->GetPooledObject("hit_text");
    auto& label = text.Get<engine::Label>();
    label.SetText({});
    label.SetFontSize(NumberSize());

    auto& floater = text.Get<Floater>();
    floater.objectToFollow = over;
    floater.SetEnabled(true);
    text.SetActive(true);
    return text;
}

void WriteHitNumber(engine::Label& label, std::string number, HitColor color)
{
    const auto& [top, bottom] = Squad().hitTextColors.at(static_cast<std::size_t>(color));
    label.SetGradient({top, bottom});
    // StartHitText has already set the base size, so the first number comes out one point above
    // it: from 80 to 81, then 82. Only a smaller label is brought back to the base.
    label.SetFontSize(label.FontSize() < NumberSize() ? NumberSize() : label.FontSize() + 1);
    label.SetText(std::move(number));
}

} // namespace game::units
