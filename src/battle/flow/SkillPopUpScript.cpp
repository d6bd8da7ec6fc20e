/*
 * Fills a hero's skill card each time it is activated, and lets one small popup at a time open on
 * it. Current values come from missionHeroScript, while the roster entry found through its
 * rosterNum supplies the values to compare with and the earned experience. The class shown is
 * looked up in the squad by barNum. Both must be set before activation, since the numbers are read
 * once at that point.
 */
#include "battle/flow/SkillPopUpScript.h"

#include "battle/flow/ActionManager.h"
#include "battle/units/Battlefield.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/ShootScript.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "heroes/AbilityText.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

using engine::RoundToInt;

constexpr float kTintAlpha = 0.882f;
constexpr engine::Color kWorse = engine::Color::FromHex(0xff5a4a);
constexpr engine::Color kBetter = engine::Color::FromHex(0x7fe04a);

std::string Percent(int value)
{
    return fmt::format("<color=green>{}%</color>", value);
}

std::string ChanceLine(Line lead, int percent, Line tail)
{
    return AbilityText(lead, std::to_string(percent), tail);
}

std::string StealthLine(int percent)
{
    return ChanceLine(Line::Stealth, percent, Line::StealthTail);
}

std::string WeaponSpecials(const Hero_actions& hero)
{
    const ShootScript& weapon = *hero.weaponScript;
    std::string text;
    if (weapon.criticalShot) {
        text += ChanceLine(Line::CriticalShot, weapon.CriticalChance(), Line::CriticalShotTail);
    }
    // A tie goes to the silencer here, while Specials asks for a strictly better disguise, so
    // these two tests never both print a line.
    if (weapon.silencer && hero.isDisguised <= kSilencerStealth) {
        text += StealthLine(kSilencerStealth);
    }
    if (weapon.antiviral) {
        text += HealingText(weapon, hero.stars);
    }
    return text;
}

void ShowOutOf(engine::Label& label, float value, float most)
{
    // Both numbers are rounded for display only: 49.6 of 80 reads 50/80.
    label.SetText(fmt::format("{}/{}", RoundToInt(value), RoundToInt(most)));
}

void ShowCompared(engine::Label& label, int value, int reference)
{
    label.SetText(std::to_string(value));
    // Equal is white, so 70 against 75 shows kWorse and 80 against 75 shows kBetter.
    label.SetColor(value == reference ? engine::kWhite : value < reference ? kWorse : kBetter);
}

} // namespace

void SkillPopUpScript::OnActivate()
{
    const Hero_actions& hero = *missionHeroScript;
    const SquadHero& rosterHero = *Values().playerRoster.at(hero.rosterNum);

    heroName->SetText(engine::EscapeRichText(hero.heroName));
    // Walks over all the star objects and not just the hero's, so that stars left on from another
    // hero are switched off.
    for (int star = 0; star < stars->ChildCount(); ++star) {
        stars->Child(star).SetActive(star < hero.stars);
    }
    ShowSkill();
    ShowStats(rosterHero);
    ShowText(*weaponSpecial, Specials());
    SetBarValue(rosterHero);
}

void SkillPopUpScript::ShowSkill() const
{
    // One class number picks the color, the sprite and both texts, so those lists must share the
    // same order.
    const int heroClass = Squad().squadClasses.at(barNum);
    const engine::Color tint = Squad().heroColors.at(heroClass).WithAlpha(kTintAlpha);
    skillColor->SetColor(tint);
    headerColor->SetColor(tint);
    skillSprite->SetSprite(Squad().heroSprites.at(heroClass));
    ShowText(*skillHeader, Constants::skillTitle.Text(heroClass), TextStyle::Outlined);
    ShowText(*skillDescription, Fill(Constants::skillDescription.Text(heroClass), Percent(missionHeroScript->skill)),
             TextStyle::Outlined);
}

void SkillPopUpScript::ShowStats(const SquadHero& rosterHero) const
{
    const Hero_actions& hero = *missionHeroScript;
    ShowOutOf(*healthStat, hero.health, hero.maxHealth);
    ShowOutOf(*staminaStat, hero.stamina, hero.maxStamina);
    staminaRefillStat->SetText(std::to_string(RoundToInt(hero.StaminaRefill())));

    const int attack = RoundToInt(hero.damage);
    // The bonus is worked out on the already rounded attack and then rounded itself, so the sum is
    // made of whole numbers.
    const int starBonus = RoundToInt(static_cast<float>(attack * hero.stars) * units::kBonusPerStar);
    const int burst = RoundToInt(hero.weaponScript->damage * static_cast<float>(hero.weaponScript->bulletBurst));
    // The reference is the weapon's damage over a full burst. With a hero damage of 12 and a
    // weapon doing 4 in bursts of 3, a hero without stars shows a white 12, and a star bonus of 1
    // or more turns it to kBetter.
    ShowCompared(*maxDmgStat, attack + starBonus, burst);
    // The roster holds the hero's own values, so the color shows how far this battle's values
    // differ from them.
    ShowCompared(*accStat, hero.accuracy, rosterHero.accuracy);
    ShowCompared(*dexStat, hero.dexterity, rosterHero.dexterity);
}

std::string SkillPopUpScript::Specials() const
{
    const Hero_actions& hero = *missionHeroScript;
    // A fallen hero gets this line alone, with no weapon, stealth or shield lines.
    if (hero.isDead) {
        return LineText(Line::HeroFallen, Constants::classNames.Text(hero.classType));
    }
    std::string text = hero.IsFamiliar() ? "" : WeaponSpecials(hero);
    // Spray takes precedence: its fixed chance is printed and the disguise is not looked at.
    if (hero.useSpray) {
        text += StealthLine(Hero_actions::kBestChance);
    } else if (hero.IsDisguised() && (!hero.weaponScript->silencer || hero.isDisguised > kSilencerStealth)) {
        text += StealthLine(hero.isDisguised);
    }
    if (hero.useGum) {
        text += LineText(Line::LuckyShield, Percent(Hero_actions::kBestChance) + " ") + "<br>";
    }
    return text;
}

/// The bar counts this battle's experience too; the line above it does not.
void SkillPopUpScript::SetBarValue(const SquadHero& rosterHero) const
{
    // With bounds of 100 and 200, 130 earned before and 20 in this battle, the value is 150: the
    // bar is half full, the label reads 50% and 50 more are needed, while the experience line
    // still says 130.
    const int value = rosterHero.xp + missionHeroScript->xp;
    const int start = PlayerSquad::RankBound(rosterHero.rank - 1, rosterHero.classType);
    const int top = PlayerSquad::RankBound(rosterHero.rank, rosterHero.classType);
    // Divides by the span of the rank, so neighbouring bounds must differ. The cap keeps the bar
    // within its frame once the hero has passed the top.
    const float fraction = std::min(static_cast<float>(value - start) / static_cast<float>(top - start), 1.0f);

    StatsXpGroup->Child(kXpBar).SetLocalScale({fraction, 1, 0});
    engine::SceneObject& percent = StatsXpGroup->Child(kXpPercent);
    // Rounded up, so the smallest progress already reads 1%.
    percent.Get<engine::Label>().SetText(fmt::format("{}%", engine::CeilToInt(fraction * 100)));
    // Moves the label along with the end of the bar.
    percent.SetLocalPosition({fraction * kXpBarWidth + kXpPercentStart, 0, 0});

    ShowText(*xpStat, LineText(Line::Experience, fmt::format("<color=white> {}</color>", rosterHero.xp)));
    const std::string needed =
        fmt::format("<b><color=white>{}</color></b>", top - value) + LineText(Line::ExperienceUnit);
    ShowText(StatsXpGroup->Child(kXpDescription).Get<engine::Label>(), LineText(Line::ExperienceNeeded, needed));
}

void SkillPopUpScript::ShowPopUp(engine::SceneObject& popup)
{
    PlayPopUpSound();
    // Must be read before popupActive changes. With one popup open, asking for another hides the
    // first and shows the second; asking for the second again hides it and leaves none open.
    const bool wasOpen = popupActive == &popup;
    if (popupActive) {
        popupActive->SetActive(false);
    }
    popupActive = wasOpen ? nullptr : &popup;
    popup.SetActive(!wasOpen);
}

void SkillPopUpScript::Close()
{
    PlaySound(Sound::Click);
    // Closing the card itself is left to the ActionManager.
    ActionManager::Instance->CloseSkillCard();
}

} // namespace game
