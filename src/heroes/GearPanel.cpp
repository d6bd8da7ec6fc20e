/*
 * Fills the parts that armour and weapon rows share: stars, picture, name and the tints for rows
 * not owned or not in use.
 */
#include "heroes/GearPanel.h"

#include "core/PlayerSquad.h"
#include "core/Text.h"
#include "engine/platform/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "missions/Rows.h"

namespace game {

void GearPanel::ShowStars(int quality, int count)
{
    constexpr engine::Vec2 kSmallStar{26};

    starType = quality;
    rarity = count;
    for (engine::SceneObject* star : stars->Children()) {
        auto& image = star->Get<engine::Image>();
        image.SetSprite(Squad().starSprites.at(quality));
        // Stars of odd quality are resized to 26; the others keep the size they have.
        if (quality % 2 == 1) {
            image.GetRect().SetSize(kSmallStar);
        }
    }
    ShowStarCount(*stars, count);
}

void GearPanel::ShowOwned(bool owned) const
{
    Object().Get<engine::Button>().SetInteractable(owned);
    tintBar->SetActive(!owned);
}

void GearPanel::ShowEquipped(bool on) const
{
    Object().Get<engine::Image>().SetColor(on ? engine::kWhite : kIdleTint);
    panelName->Object().SetActive(!on);
    equipped->SetActive(on);
    // This overrides the bar that ShowOwned may have switched on, so ShowOwned has to run first.
    // With `on` false the bar stays as it was.
    if (on) {
        tintBar->SetActive(false);
    }
}

void GearPanel::ShowTitle(const std::string& name, const engine::Sprite& picture) const
{
    spriteRend->SetSprite(picture);
    ShowText(*panelName, engine::UpperCase(name), TextStyle::Outlined);
}

} // namespace game
