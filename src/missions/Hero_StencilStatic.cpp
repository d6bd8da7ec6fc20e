/*
 * Fills a roster preview when it is switched on and empties it when it is switched off. Activation
 * reads rosterHero at once, so the hero must be set before. It builds the figure, stores power and
 * cost, and swaps the empty prompt for the hero panel; deactivation undoes each of these.
 */
#include "missions/Hero_StencilStatic.h"

#include "core/PlayerSquad.h"
#include "engine/text/RichText.h"
#include "engine/ui/Label.h"

namespace game {

void Hero_StencilStatic::OnActivate()
{
    ShowFigure(*rosterHero);
    if (!rosterHero->IsFamiliar()) {
        HumanSetup();
    }
    heroPower = Squad().GetPower(*rosterHero);
    heroCost = Squad().GetCost(*rosterHero);

    engine::SceneObject& panel = squadMemberTextBox->Child(kHeroPanel);
    // Escaped, so that markup characters in a name show as plain text.
    panel.Child(kName).Get<engine::Label>().SetText(engine::EscapeRichText(rosterHero->heroName));
    panel.Child(kRank).Get<engine::Label>().SetText(std::to_string(rosterHero->rank));
    panel.Child(kPower).Get<engine::Label>().SetText(std::to_string(engine::TruncateToInt(heroPower)));
    panel.SetActive(true);
    squadMemberTextBox->Child(kEmptyPrompt).SetActive(false);
}

void Hero_StencilStatic::OnDeactivate()
{
    ClearFigure();
    heroPower = 0;
    heroCost = 0;
    squadMemberTextBox->Child(kEmptyPrompt).SetActive(true);
    squadMemberTextBox->Child(kHeroPanel).SetActive(false);
}

void Hero_StencilStatic::HumanSetup() const
{
    const HeroClass& heroClass = Squad()._heroClass.at(rosterHero->classType);
    const auto wear = [this](const std::vector<engine::Template>& parts, int id) {
        // An id of kNone leaves the part off; another id must be an index into the class's list,
        // or at() throws.
        if (id != SquadHero::kNone) {
            GetChildWithName(parts.at(id).Name(), Squad().heroSkins.at(rosterHero->uniform));
        }
    };
    wear(heroClass.head, rosterHero->head);
    wear(heroClass.body, rosterHero->body);
}

} // namespace game
