/*
 * Paints one hero as a row and passes the player's clicks on. Show binds the hero and must come
 * before the other calls that read him. The flags isRecruitPanel and isPartnerPanel decide who
 * hears of a pick: the recruit group, the training screen, or, with neither set, SquadSetup.
 */
#include "missions/RosterPanel.h"

#include "base/Base.h"
#include "base/RecruitGroup.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "heroes/EditHero.h"
#include "heroes/TrainUpScript.h"
#include "missions/Rows.h"
#include "missions/SquadSetup.h"
#include "missions/TutorialSteps.h"

namespace game {

void RosterPanel::Show(HeroPtr hero)
{
    constexpr float kGlow = 0.4f;

    rosterHero = std::move(hero);
    const PlayerSquad& squad = Squad();
    classSprite->Get<engine::Image>().SetSprite(squad.heroSprites.at(rosterHero->classType));
    faceSprite->Get<engine::Image>().SetSprite(squad.FaceOf(*rosterHero));

    const engine::Color color = squad.heroColors.at(rosterHero->classType);
    Object().Get<engine::Image>().SetColor(color.WithAlpha(kRestingAlpha));
    // The highlight is the class colour brightened in each channel, so 0.5 becomes 0.9. It stays
    // hidden until the list marks the row as selected.
    highlight->Get<engine::Image>().SetColor({color.r + kGlow, color.g + kGlow, color.b + kGlow, color.a});
    highlight->SetActive(false);
    tintBar->SetActive(true);
    ShowNameAndPower();
}

void RosterPanel::ShowNameAndPower() const
{
    const auto show = [](engine::Label& label, int value) {
        ShowText(label, std::to_string(value), TextStyle::Outlined);
    };
    // Escaped so that markup characters in a name appear as plain text.
    ShowText(*panelName, engine::EscapeRichText(rosterHero->heroName), TextStyle::Title);
    show(*panelRank, rosterHero->rank);
    // Power and cost are cut to whole numbers: 12.9 shows as 12.
    show(*panelPower, engine::TruncateToInt(Squad().GetPower(*rosterHero)));
    show(*panelCost, engine::TruncateToInt(Squad().GetCost(*rosterHero)));
    ShowStarCount(*stars, rosterHero->stars);
}

void RosterPanel::SetAlpha(float alpha) const
{
    Object().Get<engine::Image>().SetAlpha(alpha);
}

void RosterPanel::AddHero()
{
    // Toggle returns true when a recruit or partner list has taken the pick, and then the squad
    // must stay as it is.
    if (!Toggle(true)) {
        SquadSetup::Instance->AddHeroToSquad(rosterHero);
    }
}

void RosterPanel::RemoveHero()
{
    if (!Toggle(false)) {
        SquadSetup::Instance->RemoveHeroFromSquad(rosterHero);
    }
}

bool RosterPanel::Toggle(bool selected)
{
    PlaySound(Sound::Accept);
    addButton->SetActive(!selected);
    removeButton->SetActive(selected);
    if (isRecruitPanel) {
        Values().baseScript->recruitGroupScript->SelectRecruit(Object());
    } else if (isPartnerPanel) {
        SquadSetup::Instance->editHero->Get<game::EditHero>().training->Get<TrainUpScript>().SelectPartner(Object());
    }
    return isRecruitPanel || isPartnerPanel;
}

void RosterPanel::EditHero() const
{
    SquadSetup& setup = *SquadSetup::Instance;
    PlaySound(Sound::Click);
    setup.AdvanceTutorial(squad_tutorial::kOpenEditor, squad_tutorial::kOpenArmour);
    setup.EditRosterHero(rosterHero);
    // A hero outside the squad has no slot, so the current selection is kept for him.
    if (rosterHero->IsInSquad()) {
        setup.SelectSlot(rosterHero->squadMember);
    }
}

} // namespace game
