/*
 * Deals the mission's loot through a chain of coroutines. Activation clears the row, sets the
 * texts and slides the panel in; a win then opens the crate first, while a loss goes straight to
 * dealing. The prizes are listed up front, and for each one a card is copied, filled and sent to
 * the row before the menu appears. missionSuccess is read again at each step, so it must stay the
 * same until the routine ends.
 */
#include "missions/LootPanelScript.h"

#include "battle/flow/ActionManager.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "heroes/ArmourPanel.h"
#include "heroes/WeaponPanel.h"
#include "missions/LootChoice.h"
#include "missions/LootHandOut.h"
#include "missions/MissionEnd.h"
#include "missions/ResourcePanel.h"

namespace game {

namespace {

int BattleExperience()
{
    int sum = 0;
    for (int slot = 0; slot < kSquadSize; ++slot) {
        // The class is checked first, so the hero of an empty slot is not touched.
        if (Squad().squadClasses.at(slot) != SquadHero::kNone) {
            sum += Squad().playerSquad.at(slot)->xp;
        }
    }
    return sum;
}

void ShowAmount(const engine::SceneObject& card, int amount)
{
    card.Get<ResourcePanel>().panelQty->SetText(std::to_string(amount));
}

void GiveArmour(ArmourPanel& card, ArmourType slot, int armourID)
{
    int& stock = Values().ArmourQty(slot).at(armourID);
    card.Show(Squad().Armour(slot, armourID));
    // The mark is set before the piece is credited; the other way round, a won piece would no
    // longer show as new.
    ShowAsLoot(card, stock == kNotOwned);
    if (Values().missionSuccess) {
        stock = kOwned;
    }
}

} // namespace

void LootPanelScript::OnActivate()
{
    // Cards from an earlier activation would otherwise stay in the row ahead of the new ones.
    lootScrollRect->content->Object().DestroyChildren();
    ShowTexts();
    SlideInLootPanel(Object());
    if (Values().missionSuccess) {
        PlaySound(Sound::LootCrate);
        StartRoutine(OpenCrate());
    } else {
        StartRoutine(GiveLoot());
    }
}

void LootPanelScript::ShowTexts() const
{
    const bool won = Values().missionSuccess;
    std::string result = LineText(won ? Line::WinResult : Line::LossResult);
    if (!won && Values().inLab) {
        result += "<br>" + LineText(Line::LabLossResult);
    }
    ShowText(*headerText, won ? Line::LootHeader : Line::LootAtStakeHeader, TextStyle::Title);
    ShowText(*resultText, result);
}

std::vector<LootPanelScript::Prize> LootPanelScript::ListPrizes()
{
    // Experience and resources get a card even when the amount is 0. Gold does so from 0 up, and a
    // negative missionGold leaves its card out.
    std::vector<Prize> prizes{{kExperience}, {kResources}};
    if (Values().missionGold >= 0) {
        prizes.push_back({kGold});
    }
    for (const ArmourType slot : kArmourTypes) {
        for (const int armourID : PlannedArmour(slot)) {
            prizes.push_back({kArmour, armourID, slot});
        }
    }
    for (const int weaponID : Values().missionWeapon) {
        prizes.push_back({kWeapon, weaponID});
    }
    return prizes;
}

engine::Routine LootPanelScript::OpenCrate()
{
    constexpr float kSecondsToSettle = 1;
    constexpr float kSecondsToOpen = 1;

    // The panel's slide takes a quarter of a second, so it has come to rest before the crate
    // starts to open.
    co_await engine::Seconds(kSecondsToSettle);
    ActionManager::Instance->ammoCrate->Get<engine::Animator>().SetTrigger("isOpening");
    co_await engine::Seconds(kSecondsToOpen);
    co_await GiveLoot();
}

engine::Routine LootPanelScript::GiveLoot()
{
    // The list is a temporary that lives in the coroutine's frame until the loop ends, so it
    // survives each wait, and later changes to the planned loot don't affect it.
    for (const Prize& prize : ListPrizes()) {
        engine::SceneObject& card = cratePanel.at(prize.card).Copy(transformParent);
        // The copy comes from a template that is switched off, so it is filled while hidden; the
        // flight or the landing then shows it.
        Give(prize, card);
        if (Values().missionSuccess) {
            FlyLootCard(card, *transformParent, *lootScrollRect);
            co_await engine::Seconds(kSecondsPerLootCard);
        } else {
            LandLootCard(card, *lootScrollRect);
            co_await engine::NextFrame();
        }
    }
    // Placed after the loop, so the menu comes when the won resources, armour and weapons have
    // been credited.
    ActionManager::Instance->missionEnd->Get<MissionEnd>().ShowMenu(true);
}

void LootPanelScript::Give(const Prize& prize, engine::SceneObject& card)
{
    DefaultGameValues& values = Values();
    switch (prize.card) {
    case kExperience:
        // After a loss the experience is summed here from the squad; after a win missionXP must
        // already hold the amount.
        if (!values.missionSuccess) {
            values.missionXP = BattleExperience();
        }
        ShowAmount(card, values.missionXP);
        break;
    case kResources:
        ShowAmount(card, values.missionResources);
        if (values.missionSuccess) {
            CreditResources(values.missionResources);
        }
        break;
    case kGold:
        // This is the reward of a goal, which is paid when the player collects it.
        values.missionGold = GoldThatFits(values.missionGold);
        // The amount was cut to the room in the purse and written back, so the card shows the
        // reduced value.
        ShowAmount(card, values.missionGold);
        break;
    case kArmour:
        GiveArmour(card.Get<ArmourPanel>(), prize.slot, prize.itemID);
        break;
    // Only kWeapon gets here, as kCardKinds is a count and is not listed as a prize. A new kind of
    // card needs its own case, or it would be handed out as a weapon.
    default:
        HandOutWeapon(card.Get<WeaponPanel>(), prize.itemID, values.missionSuccess);
    }
}

} // namespace game
