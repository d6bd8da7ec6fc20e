/*
 * Builds the bar of currency buttons and the pop-ups they open. A table gives each kind of
 * shortage its name, icon and texts, and AddShortagePopUp turns one entry into a pop-up with a
 * button to the shop. AddCurrencyHeader makes three of these and connects each to its chip. The
 * scene decides what opening and shopping mean, through the two functions in PopUpActions.
 */
#include "scenes/panels/CurrencyHeader.h"

#include "base/Updater_Energy.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/Captions.h"
#include "scenes/panels/IllustratedPopUp.h"

#include <array>

namespace game::scenes {

using namespace kit;

namespace {

struct ShortageLook {
    const char* name;
    const char* icon;
    Line title;
    /// The scene's controller writes the text of the resources pop-up.
    std::optional<Line> text;
};

// Indexed by the value of Shortage, so the entries must keep the enum's order: Gold is 0 and
// EnergyEmpty is 3. A value beyond the table makes at() throw.
constexpr std::array<ShortageLook, 4> kShortages{{
    {"GoldPopUp", "icons/gold", caption::kGoldTitle, caption::kAboutGold},
    {"ResourcesPopUp", "icons/resources", caption::kResourcesTitle, {}},
    {"EnergyPopUp", "icons/energy", caption::kEnergyTitle, caption::kAboutEnergy},
    {"EnergyEmptyPopUp", "icons/energy", caption::kEnergyEmptyTitle, caption::kAboutEnergyEmpty},
}};

} // namespace

ShortagePopUp AddShortagePopUp(SceneObject& popUps, Shortage shortage, const PopUpActions& actions)
{
    const ShortageLook& look = kShortages.at(static_cast<std::size_t>(shortage));
    const PopUp popUp = AddIllustratedPopUp(popUps, look.name, look.icon, look.title,
                                            look.text ? Words(*look.text) : Words(), actions.toggle);
    // The handler keeps its own copy of the shop function, because `actions` is only borrowed for
    // the duration of the call.
    AddButton(
        popUp.buttons, "ShopButton", Center(kButtonSize), Tone::Go, caption::kToShop,
        [shop = actions.shop, &object = popUp.object] { shop(object); }, "icons/shop");
    return {popUp.object, popUp.body};
}

CurrencyHeader AddCurrencyHeader(SceneObject& canvas, SceneObject& popUps, const PopUpActions& actions)
{
    SceneObject& bar = AddTitleBar(canvas, {}).object;
    bar.SetName("CurrencyHeader");
    SceneObject& chips = AddEvenRow(bar, "Currencies", MiddleBand(kChipSize.y, 0, kMargin), kMargin);
    const auto addChip = [&](const char* name, Currency currency, SceneObject& popUp) -> engine::Label& {
        return AddCurrencyChip(chips, name, Center(kChipSize), currency,
                               [toggle = actions.toggle, &popUp] { toggle(popUp); })
            .value;
    };

    // The pop-ups come before the chips, whose handlers hold references to them. The one for
    // EnergyEmpty isn't made here; a scene that needs it calls AddShortagePopUp itself.
    const ShortagePopUp energy = AddShortagePopUp(popUps, Shortage::Energy, actions);
    const ShortagePopUp resources = AddShortagePopUp(popUps, Shortage::Resources, actions);
    const ShortagePopUp gold = AddShortagePopUp(popUps, Shortage::Gold, actions);
    engine::Label& energyText = addChip("EnergyButton", Currency::Energy, energy.popUp);
    bar.Add<Updater_Energy>().energyText = energyText;
    // Braced initialisation runs from left to right, so the chips are added as energy, resources,
    // gold. The energy chip is made beforehand because the updater needs its label.
    return {bar,
            energyText,
            addChip("ResourcesButton", Currency::Resources, resources.popUp),
            addChip("GoldButton", Currency::Gold, gold.popUp),
            energy,
            resources,
            gold};
}

} // namespace game::scenes
