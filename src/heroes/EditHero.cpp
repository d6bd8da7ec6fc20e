/*
 * Opens the editor for the hero in rosterHero, moves it between its five views and writes his
 * figures into the stats view. rosterHero must be set before the editor is switched on. The view
 * buttons all lead to ShowView, which decides what panels and tabs are seen and how far the stage
 * swings. EditStats also calls UpdateStats, which redraws the figures, med bay, promotion and
 * experience bar from the hero's record. Promotion and revival come back through EditStats to show
 * their result.
 */
#include "heroes/EditHero.h"

#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/Line.h"
#include "core/PlayerSquad.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/effects/ColorBlinker.h"
#include "engine/platform/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "heroes/Gauge.h"
#include "heroes/Markup.h"
#include "missions/Rows.h"
#include "missions/SquadSetup.h"
#include "missions/TutorialSteps.h"

namespace game {

namespace {

/// The children of StatsXpGroup.
enum XpGroup { kBar = 1, kPercent, kDescription };

void ShowFigure(engine::Label& label, int value)
{
    ShowText(label, std::to_string(value), TextStyle::Title);
}

// Green stands for above the base, red for below and white for equal: 70 against a base of 75
// shows red.
void ShowAgainstBase(engine::Label& label, int value, int base)
{
    ShowFigure(label, value);
    label.SetColor(value > base ? markup::kGreen : value < base ? markup::kRed : engine::kWhite);
}

void Blink(const engine::Button& button, bool on)
{
    button.Object().Get<ColorBlinker>().SetEnabled(on);
}

} // namespace

void EditHero::OnActivate()
{
    const SquadSetup& setup = *SquadSetup::Instance;
    for (const auto& wayOut : {setup.startMissionButton, setup.optionsButton, setup.mapButton, setup.baseButton}) {
        wayOut->SetActive(false);
    }

    // A hero who is recovering cannot be added to the squad, so outside it he gets neither button.
    addHeroButton->Object().SetActive(!rosterHero->IsInSquad() && rosterHero->medBay.empty());
    removeHeroButton->Object().SetActive(rosterHero->IsInSquad());
    classSprite->SetSprite(Squad().heroSprites.at(rosterHero->classType));
    ShowText(*classStat, engine::UpperCase(Constants::classNames.Text(rosterHero->classType)));

    // The model is built anew when there is none, when it is switched off, as for a recovering
    // hero, or when it belongs to another hero. If the earlier hero's record is gone, lock gives
    // null and counts as another hero. Otherwise the view left open stays.
    if (!editHeroModel || !editHeroModel->IsSwitchedOn() || modelledHero_.lock() != rosterHero) {
        // The model has to exist before EditStats, which sets a flag on its animator.
        BuildModel();
        ShowName();
        EditStats();
    }
    SquadSetup::Instance->GuideAt(squad_tutorial::kOpenArmour);
}

void EditHero::EditStats()
{
    PlayQuietClick();
    SetGuarding(false);
    ShowView(View::Stats);
    ShowDescriptions();
    UpdateStats();
}

void EditHero::EditWeapon()
{
    PlayQuietClick();
    SetGuarding(true);
    ShowView(View::Weapons);
}

void EditHero::EditArmour()
{
    PlayQuietClick();
    SetGuarding(true);
    SquadSetup::Instance->AdvanceTutorial(squad_tutorial::kOpenArmour, squad_tutorial::kOpenBelts);
    ShowView(View::Armour);
}

void EditHero::TrainHero()
{
    ShowView(View::Training);
}

void EditHero::RankUpHero()
{
    PlayQuietClick();
    // The blinking stops once the player has followed it. SetBarValue starts it again if the bar
    // is still full at the next update.
    Blink(*rankUpButton, false);
    ShowView(View::RankUp);
}

void EditHero::ShowView(View view)
{
    // The angles stand in the order of View, and training and rank-up share one. A new view needs
    // its own entry here, or at() throws.
    constexpr std::array kYawByView{0.0f, -7.0f, 7.0f, -16.5f, -16.5f};
    SwingStage(kYawByView.at(static_cast<std::size_t>(view)));

    // Training, rank-up and a stay in the med bay hide all three tabs. A familiar keeps only the
    // stats tab, as he has no weapon or armour to choose.
    const bool hasTabs = view != View::Training && view != View::RankUp && rosterHero->medBay.empty();
    statsButton->Object().SetActive(hasTabs);
    weaponButton->Object().SetActive(hasTabs && !rosterHero->IsFamiliar());
    armourButton->Object().SetActive(hasTabs && !rosterHero->IsFamiliar());
    // The tab of the open view cannot be tapped, which marks it as the current one.
    statsButton->SetInteractable(view != View::Stats);
    weaponButton->SetInteractable(view != View::Weapons);
    armourButton->SetInteractable(view != View::Armour);

    stats->SetActive(view == View::Stats);
    weapons->SetActive(view == View::Weapons);
    armour->SetActive(view == View::Armour);
    training->SetActive(view == View::Training);
    rankUp->SetActive(view == View::RankUp);
    // PromoteHero and DoRevivingHero also end up here through EditStats, so the pop-up that led to
    // them closes as well.
    SquadSetup::Instance->CloseActivePopUp();
}

void EditHero::ShowDescriptions() const
{
    const SquadHero& hero = *rosterHero;
    const int health = PlayerSquad::BaseHealth(hero.Class(), hero.prefabNum, hero.stars);
    const int energy = PlayerSquad::BaseStamina(hero.Class(), hero.prefabNum);
    const auto figure = [](int value) { return ": " + markup::Colored("green", value) + "<br>"; };

    std::string text = Constants::classDescription.Text(hero.classType) + "<br>" + LineText(Line::BaseHealth);
    // The first Fill puts in the health figure together with the stamina line, and the second puts
    // the energy figure into that result, so the two cannot change places.
    text = Fill(text, figure(health) + LineText(Line::BaseStamina));
    ShowText(*classDescription, Fill(text, figure(energy)) + LineText(Line::ClassRemark));

    const std::string skill = Constants::skillTitle.Text(hero.classType) +
                              Constants::skillDescription.Text(hero.classType) + "<br>" + LineText(Line::SkillRemark);
    ShowText(*skillDescription, Fill(skill, markup::Colored("green", fmt::format("{}%", PlayerSquad::GetSkill(hero)))));
}

void EditHero::UpdateStats()
{
    SquadHero& hero = *rosterHero;
    // Drawing the stats also refreshes the skill stored in the record.
    hero.skill = PlayerSquad::GetSkill(hero);

    ShowFigure(*rankStat, hero.rank);
    // Power and cost lose their fraction instead of being rounded, so 12.9 shows as 12.
    ShowFigure(*powerStat, engine::TruncateToInt(Squad().GetPower(hero)));
    ShowFigure(*costStat, engine::TruncateToInt(Squad().GetCost(hero)));
    ShowFigure(*skillStat, hero.skill);
    ShowFigure(*missionStat, hero.missions);
    ShowFigure(*strengthStat, hero.strength);
    ShowText(*healthStat, engine::FloatText(hero.health), TextStyle::Title);
    ShowText(*staminaStat, engine::FloatText(hero.stamina), TextStyle::Title);
    ShowAgainstBase(*accuracyStat, Squad().GetAccuracy(hero), hero.accuracy);
    ShowAgainstBase(*dexterityStat, Squad().GetDexterity(hero), hero.dexterity);
    ShowText(*xpStat, LineText(Line::Experience, fmt::format(":<color=white> {}</color>", hero.xp)));

    ShowMedBay();
    ShowStarCount(*stars, hero.stars);
    ShowPromotion();
    SetBarValue(hero.xp, StatsXpGroup->Child(kBar), StatsXpGroup->Child(kPercent).Get<engine::Label>(),
                StatsXpGroup->Child(kDescription).Get<engine::Label>());
}

void EditHero::ShowMedBay() const
{
    const bool recovering = !rosterHero->medBay.empty();
    medBaySprite->SetActive(recovering);
    // The countdown reads the hero's stay as it is switched on.
    medBayStat->Object().Parent()->SetActive(false);
    medBayStat->Object().Parent()->SetActive(recovering);
    // This decides only whether the two buttons are seen. SetBarValue, which runs later in
    // UpdateStats, decides which of them can be tapped.
    trainButton->Object().SetActive(!recovering);
    rankUpButton->Object().SetActive(!recovering);
}

void EditHero::ShowPromotion() const
{
    // Whole division gives the stars that the rank allows. If kRanksPerStar were 10, rank 25 would
    // allow 2: a hero with 1 star could be promoted, while one with 2 would find it closed and
    // read LV 30, from (2 + 1) * 10.
    const int earned = rosterHero->rank / kRanksPerStar;
    const bool atTop = rosterHero->stars >= kMostStars;
    const bool open = !atTop && rosterHero->stars < earned;

    promoteCostButton->SetInteractable(open);
    promoteUnlock->SetActive(open);
    promoteLock->SetActive(!open);
    ShowText(*promoteUnlockTxt, fmt::format("LV {}", (earned + 1) * kRanksPerStar), TextStyle::Title);

    // While promotion is closed the button still leads to the pop-up, which names the rank needed.
    promoteButton->SetInteractable(!atTop);
    Blink(*promoteButton, open);
    promotionButtonTxt->SetText(LineText(atTop ? Line::Max : Line::Promote));
}

void EditHero::SetBarValue(int value, engine::SceneObject& bar, engine::Label& percentTxt,
                           engine::Label& descriptionTxt) const
{
    // The bar runs from the bound of the rank before to that of the present rank. With bounds of
    // 100 and 300, 150 experience fills a quarter and leaves 150 to earn. The bounds must differ,
    // since their gap is the divisor.
    const int previous = PlayerSquad::RankBound(rosterHero->rank - 1, rosterHero->classType);
    const int next = PlayerSquad::RankBound(rosterHero->rank, rosterHero->classType);
    // Both sides are cast first, because whole division would give 0 until the bar was full.
    const float fill = static_cast<float>(value - previous) / static_cast<float>(next - previous);
    ShowGauge(bar, percentTxt, fill);

    const std::string needed = "<b>" + markup::Colored("white", next - value) + "</b>";
    ShowText(descriptionTxt, LineText(Line::ExperienceNeeded, needed + LineText(Line::ExperienceUnit)));

    const bool full = fill >= 1;
    // Reaching the bound closes training and opens rank-up, so just one of the two can be tapped
    // at a time.
    trainButton->SetInteractable(!full);
    rankUpButton->SetInteractable(full);
    Blink(*rankUpButton, full);
}

} // namespace game
