/*
 * Builds the campaign map once from the player's progress and then reacts to taps and zoom.
 * OpenProvinces has to run before the camera is placed, because it fills missionPos_, where
 * FocusOn looks up a mission's button; it also sets activeRegions_, which bounds the switch
 * between names and buttons after each frame. Choosing a mission stores it with its province and
 * country in the shared values and fades to the roster scene.
 */
#include "missions/Map.h"

#include "base/GameGoals.h"
#include "core/Campaign.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/SceneFader.h"
#include "core/Sound.h"
#include "core/effects/SizeBlinker.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PanZoomCamera.h"
#include "missions/OpenOne.h"
#include "missions/TutorialSteps.h"
#include "missions/layouts/LocationStats.h"

#include <algorithm>

namespace game {

namespace {

int LocationOf(int mission)
{
    // The binary search needs each list of missions in ascending order. The lab is left out of the
    // loop, and a mission found in no list counts as location 0.
    for (int location = 0; location < static_cast<int>(LocationTypeName::lab); ++location) {
        if (std::ranges::binary_search(Constants::missionLocations.at(location), mission)) {
            return location;
        }
    }
    return 0;
}

} // namespace

void Map::OnFirstFrame()
{
    DefaultGameValues& values = Values();
    engine::SetTimeScale(1);
    // Taking the larger value moves the tutorial forward but doesn't set a later step back.
    values.currentTutorial = std::max(values.currentTutorial, squad_tutorial::kPickMission);
    values.sceneGoalPopUp = goalPopUp;
    values.sceneSceneFader = sceneFaderScript;
    values.mapScript = this;

    OpenProvinces();
    OpenIslands();
    ShowFog();
    // provinceReached counts from 1 and AdjustCamPos from 0, hence the less one.
    AdjustCamPos(values.provinceReached - 1, false);
    // SelectMission ignores taps while this is set, so it must be cleared each time the map
    // starts.
    values.selectedMission = false;
    values.gameGoals->GoalCompletedPopUp(GoalTypes::any);

    const bool guided = squad_tutorial::IsAt(squad_tutorial::kPickMission);
    if (guided) {
        squad_tutorial::DisableAllButtons();
    }
    tutorialHand->SetActive(guided);
    CheckGoalsUncollected();
}

void Map::OpenProvinces()
{
    const DefaultGameValues& values = Values();
    activeRegions_ = Constants::countryRegions.at(CountryOfProvince(values.provinceReached)) - 1;
    for (int index = 0; index < activeRegions_; ++index) {
        engine::SceneObject& province = *provinces.at(index);
        province.SetActive(index < values.provinceReached);
        locks.at(index)->SetActive(index >= values.provinceReached);

        for (engine::SceneObject* button : province.Children()) {
            // Buttons of locked provinces are collected too, because the place in the list gives
            // the mission number. If province 1 has 10 buttons, the first of province 2 becomes
            // mission 11; leaving any out would shift the numbers after it.
            missionPos_.emplace_back(button);
            const int mission = static_cast<int>(missionPos_.size());
            if (mission <= values.missionReached) {
                // The last button of a province gets the bunker picture.
                OpenMission(*button, mission, button->SiblingIndex() == province.ChildCount() - 1);
            }
        }
    }
}

void Map::OpenMission(engine::SceneObject& button, int mission, bool isBunker)
{
    for (engine::SceneObject* part : button.Children()) {
        part->SetActive(true);
    }
    const engine::SceneObject& picture = button.Child(0);
    picture.Get<engine::Image>().SetSprite((isBunker ? bunkerUnlocks : missionUnlocks).at(LocationOf(mission)));
    picture.Child(0).Get<engine::Label>().SetText(std::to_string(mission));
    // The number is a child of the picture, so the loop over the button's own children did not
    // switch it on.
    picture.Child(0).SetActive(true);
    // The mission is captured by value, since the tap comes long after this call has returned.
    button.Get<engine::Button>().onClick.Add([this, mission] { SelectMission(mission); });
}

void Map::OpenIslands()
{
    for (int index = 0; index < std::ssize(islands); ++index) {
        // An island's number follows from its place in the list, so reordering the list changes
        // which mission it starts. Islands open by province reached, not by missionReached.
        const int mission = kFirstIsland + index;
        if (ProvinceOfMission(mission) <= Values().provinceReached) {
            islands.at(index)->SetActive(true);
            islands.at(index)->Child(0).Get<engine::Button>().onClick.Add([this, mission] { SelectMission(mission); });
        }
    }
}

void Map::ShowFog() const
{
    const int reached = Values().provinceReached;
    province_mask->SetActive(reached < kProvinceCount);
    // The masks cover 1 up to kProvinceCount - 1 provinces reached. With all of them reached there
    // is no mask to look up.
    if (reached < kProvinceCount) {
        province_mask->Get<engine::Image>().SetSprite(mapMasks.at(reached - 1));
    }
}

void Map::AdjustCamPos(int province, bool tappedProvince)
{
    const DefaultGameValues& values = Values();
    // A province that isn't reached yet leaves the camera where it is: with 3 reached, 0 to 2
    // pass.
    if (province >= values.provinceReached) {
        return;
    }
    // A tap asks for its own province, counted from 1. With the current mission in province 2, a
    // tap on index 1 asks for 2 and goes to that mission; a tap on index 0 goes to the first
    // mission of province 1, as long as currentProvinceNum is below kProvinceCount.
    const int asked = tappedProvince ? province + 1 : values.currentProvinceNum;
    const int current = ProvinceOfMission(values.currentMission);
    // A hidden hero name can set the campaign back to before the current mission.
    const bool toCurrent =
        current <= values.provinceReached && (values.currentProvinceNum == kProvinceCount || current == asked);
    FocusOn(toCurrent ? values.currentMission : Constants::provinceWavesChange.at(province).front());
}

void Map::FocusOn(int mission)
{
    constexpr float kCloseView = 12;

    // The previous place stops blinking first, so that one blinker runs at a time.
    if (target_) {
        target_->SetEnabled(false);
    }
    // Missions count from 1 and islands from kFirstIsland, each with its own list.
    const ObjectRef& place = IsIsland(mission) ? islands.at(mission - kFirstIsland) : missionPos_.at(mission - 1);
    target_ = place->Child(0).Get<SizeBlinker>();
    target_->SetEnabled(true);
    missionSelected->SetPosition(place->Position());

    engine::SceneObject& camera = mapCamera->Object();
    mapCamera->SetZoom(kCloseView);
    // Steps back from the place against the camera's heading. Only the turn about the y axis is
    // used, so the camera's tilt doesn't change the offset.
    camera.SetPosition(place->Position() -
                       kCameraDistance * (engine::Euler(0, camera.LocalEuler().y, 0) * engine::kForward));
}

void Map::OnAfterFrame()
{
    // The objects are switched only when the zoom has changed. camFOV_ starts at 0, so the first
    // frame with another zoom sets up the view.
    if (mapCamera->Zoom() == camFOV_) {
        return;
    }
    camFOV_ = mapCamera->Zoom();
    // At exactly 30 the buttons still show.
    const bool overview = camFOV_ > kOverviewFrom;
    provinces_group->SetActive(!overview);
    for (int index = 0; index < activeRegions_; ++index) {
        // A province that is still locked shows no name from afar.
        province_names.at(index)->SetActive(overview && !locks.at(index)->IsSwitchedOn());
    }
}

void Map::SelectMission(int missionNum) const
{
    DefaultGameValues& values = Values();
    // The first choice wins; a second tap during the fade would otherwise change the mission.
    if (values.selectedMission) {
        return;
    }
    values.currentMission = missionNum;
    // Set before the name and the country, which are both looked up from it.
    values.currentProvinceNum = ProvinceOfMission(missionNum);
    values.currentProvince = province_names.at(values.currentProvinceNum - 1)->Get<engine::Label>().Text();
    values.currentCountryNum = CountryOfProvince(values.currentProvinceNum);
    values.selectedMission = true;
    sceneFaderScript->GoToScene(SceneName::RosterScene);
}

void Map::ButtonSelected(engine::SceneObject& group)
{
    PlaySound(Sound::Click);
    // Groups and pop-ups are tracked apart, so opening one kind doesn't close the other.
    ToggleOpenOne(groupOpen_, group);
}

void Map::ShowPopUp(engine::SceneObject& popup)
{
    PlaySound(Sound::Click);
    ToggleOpenOne(popupActive_, popup);
}

void Map::CheckGoalsUncollected() const
{
    const int count = GameGoals::UncollectedCount();
    uncollectedGoals->SetActive(count > 0);
    uncollectedGoalsTxt->SetText(std::to_string(count));
}

} // namespace game
