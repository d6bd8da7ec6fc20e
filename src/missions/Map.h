#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace engine {
class Label;
class PanZoomCamera;
} // namespace engine

namespace game {

class SceneFader;
class SizeBlinker;

/// The campaign map. It opens the missions and islands that the player has reached, locks the other provinces of his
/// countries, covers the rest with fog, and takes a chosen mission to the squad set-up. Seen from far away it shows the
/// provinces' names in place of the mission buttons.
class Map : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    /// Above this field of view the map shows names instead of buttons.
    static constexpr float kOverviewFrom = 30;
    static constexpr float kCameraDistance = 27;

    /// Looks closely at the current mission or at a province's first one. Provinces count from 0 here.
    void AdjustCamPos(int province, bool tappedProvince);
    void TapProvince(int province) { AdjustCamPos(province, true); }
    void SelectMission(int missionNum) const;
    /// These two keep one group and one pop-up open; asking for the open one closes it.
    void ButtonSelected(engine::SceneObject& group);
    void ShowPopUp(engine::SceneObject& popup);
    void CheckGoalsUncollected() const;

    /// A province's children are its mission buttons in order. A button's child 0 is its picture, whose child 0 is the
    /// number; its other children show once it is open.
    std::vector<ObjectRef> provinces;
    /// Child 0 of each is the button.
    std::vector<ObjectRef> islands;
    std::vector<ObjectRef> locks;
    std::vector<ObjectRef> province_names;
    ObjectRef provinces_group;
    ObjectRef province_mask;
    /// By the number of provinces reached, less one.
    std::vector<engine::Sprite> mapMasks;
    /// By location type.
    std::vector<engine::Sprite> missionUnlocks;
    std::vector<engine::Sprite> bunkerUnlocks;
    ObjectRef missionSelected;
    ObjectRef tutorialHand;
    ObjectRef goalPopUp;
    ObjectRef uncollectedGoals;
    engine::Ref<engine::Label> uncollectedGoalsTxt;
    engine::Ref<SceneFader> sceneFaderScript;
    engine::Ref<engine::PanZoomCamera> mapCamera;

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    void OpenProvinces();
    void OpenMission(engine::SceneObject& button, int mission, bool isBunker);
    void OpenIslands();
    void ShowFog() const;
    void FocusOn(int mission);

    /// The number of provinces in the countries reached.
    int activeRegions_ = 0;
    /// Their buttons, by mission number less one.
    std::vector<ObjectRef> missionPos_;
    engine::Ref<SizeBlinker> target_;
    float camFOV_ = 0;
    ObjectRef popupActive_;
    ObjectRef groupOpen_;
};

} // namespace game
