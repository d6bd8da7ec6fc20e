#include "core/DefaultGameValues.h"
#include "heroes/ArmourPanel.h"
#include "heroes/ArmourRoster.h"
#include "heroes/EditHero.h"
#include "missions/RosterPanel.h"
#include "missions/SquadRoster.h"
#include "missions/SquadSetup.h"
#include "missions/TutorialSteps.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/TutorialPointer.h"
#include "scenes/roster/RosterPanels.h"

namespace game::scenes {

using namespace kit;

namespace {

using ObjectRef = engine::Ref<SceneObject>;

/// One of the buttons in the row of the hero whom the tutorial is about.
ObjectRef FirstHeroButton(const SquadRoster& roster, ObjectRef RosterPanel::* button)
{
    for (const SceneObject* row : roster.rosterList->Children()) {
        if (const auto& panel = row->Get<RosterPanel>(); row->IsActive() && panel.rosterHero->rosterID == 0) {
            return panel.*button;
        }
    }
    return nullptr;
}

ObjectRef FirstOwnedBelt(const SceneObject& belts)
{
    for (SceneObject* row : belts.Children()) {
        if (row->IsActive() && Values().equipQty.at(row->Get<ArmourPanel>().armourID) != kNotOwned) {
            return row;
        }
    }
    return nullptr;
}

} // namespace

void AddRosterTutorial(SceneObject& root, SquadSetup& setup)
{
    using engine::Button;
    using namespace squad_tutorial;

    // The armour tab before its caption, from straight over the promotion button's medal: the finger lies on the tab,
    // and the palm between the captions of the rank and promotion buttons. The tab is measured from its left end,
    // which stays under the medal however wide the window is.
    constexpr engine::Vec2 kLeftEnd{0, 0.5f};
    constexpr engine::Vec2 kAtArmourTabEnd{96, -12};
    // A belt's row, beside its figures, from the right: the finger lies on the row and leaves its name, picture and
    // figures clear. The row is measured from its right end, where the list meets the hero's picture.
    constexpr engine::Vec2 kRightEnd{1, 0.5f};
    constexpr engine::Vec2 kAtRowEnd{-170, -6};
    // The small square buttons are pointed at by a corner, from where the wrist lies, so that their icons stay clear.
    constexpr engine::Vec2 kAtLowerLeftCorner{-34, -34};
    // The belt tab's right end, from over the lower half of the tab beside it, which leaves the figures of the list
    // under the tabs clear.
    constexpr engine::Vec2 kAtRightEnd{26, -16};
    // The close button lies at the window's top, where a wide window folds the picture: the hand points at it from
    // low enough to stay clear of the fold.
    constexpr engine::Vec2 kAtLowerLeftEdge{-34, -58};
    // The start button's left end, from the empty bar beside it, which leaves its caption and the list's rows clear.
    constexpr engine::Vec2 kAtStartButtonEnd{-150, 14};

    const auto& roster = setup.squadRoster->Get<SquadRoster>();
    const auto& editor = setup.editHero->Get<EditHero>();
    const auto& belts = editor.armourRosterScript->tabs.at(static_cast<std::size_t>(ArmourType::equip));
    // From the briefing, which is not locked at that step, the slot leads back to the list.
    const auto addButtonOrSlot = [&roster, slot = setup.heroStencil.front()]() -> engine::Ref<SceneObject> {
        if (!roster.Object().IsActive()) {
            return slot;
        }
        return FirstHeroButton(roster, &RosterPanel::addButton);
    };
    setup.tutorialGroup = AddTutorialPointer(
        root,
        {{kPickSlot, setup.heroStencil.front()->Get<Button>()},
         {.tutID = kAddHero, .startPos = kAtLowerLeftCorner, .startRot = kFromLowerLeft, .target = addButtonOrSlot},
         {.tutID = kOpenEditor,
          .startPos = kAtLowerLeftCorner,
          .startRot = kFromLowerLeft,
          .target = [&roster] { return FirstHeroButton(roster, &RosterPanel::editButton); }},
         {.tutID = kOpenArmour,
          .tutButton = editor.armourButton,
          .startPos = kAtArmourTabEnd,
          .startRot = kFromStraightAbove,
          .anchor = kLeftEnd},
         {kOpenBelts, belts.button, kAtRightEnd, kFromRight},
         {.tutID = kWearBelt,
          .startPos = kAtRowEnd,
          .startRot = kFromRight,
          .target = [&belts] { return FirstOwnedBelt(*belts.list); },
          .anchor = kRightEnd},
         {kCloseEditor, editor.closeButton, kAtLowerLeftEdge, kFromLowerLeft},
         {kStartMission, setup.startMissionButton->Get<Button>(), kAtStartButtonEnd, kFromLeft}});

    // At the map icon's lower right, from over the locked inventory button, which leaves the base button and the
    // roster's rows clear.
    constexpr engine::Vec2 kAtMapIconCorner{24, -36};
    std::vector<TutClass> toTheMap;
    for (int step = kPickSlot; step <= kStartMission; ++step) {
        toTheMap.push_back({step, setup.mapButton->Get<Button>(), kAtMapIconCorner, kFromUpperRight});
    }
    setup.mapTutorialGroup = AddTutorialPointer(root, std::move(toTheMap));
}

} // namespace game::scenes
