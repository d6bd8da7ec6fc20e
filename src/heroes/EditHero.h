#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "heroes/ArmourType.h"

#include <array>
#include <memory>

namespace engine {
class Button;
class Image;
class Label;
class TextField;
} // namespace engine

namespace game {

class ArmourRoster;
class Hero_Stencil;
class WeaponRoster;
struct SquadHero;

/// The hero editor of the roster scene: a model of one hero that can be spun, his stats, and the way to his weapon,
/// armour, training, rank-up, promotion, revival and name. Changes go straight into the hero's record.
class EditHero : public engine::Behaviour {
public:
    void EditStats();
    void EditWeapon();
    void EditArmour();
    void TrainHero();
    void RankUpHero();

    void UpdateStats();
    /// Draws `value` experience on the way to the hero's next rank. A full bar offers rank-up in place of training.
    void SetBarValue(int value, engine::SceneObject& bar, engine::Label& percentTxt,
                     engine::Label& descriptionTxt) const;

    void SwitchHeroWeapon(engine::SceneObject& weaponPanel, int weaponID);
    /// The belt or backpack that is already worn comes off instead.
    void SwitchHeroArmour(engine::SceneObject& armourPanel, int armourID, ArmourType armourType);
    void Promotion() const;
    void PromoteHero();
    void MedBayHero() const;
    void ReviveHero();
    void DoRevivingHero();
    void AddHero() const;
    void RemoveHero() const;
    void ChangeName() const;
    void OnValueChangeName() const;
    void ClearName() const;

    /// Marks the hero for saving, and repaints his squad slot and his row of the roster.
    void HeroChanged() const;
    /// Repaints the preview in the hero's squad slot, if he has one, and with it the squad's totals.
    void UpdateSquadPreview() const;

    /// Set by the squad set-up before it switches the editor on.
    std::shared_ptr<SquadHero> rosterHero;
    /// The squad set-up destroys it when it closes the editor.
    engine::Ref<engine::SceneObject> editHeroModel;
    /// The model is put on the stand, which swings aside with the stage to make room for a view.
    engine::Ref<engine::SceneObject> stage;
    engine::Ref<engine::SceneObject> stand;
    engine::Template reviveWind;

    engine::Ref<engine::TextField> editHeroName;
    engine::Ref<engine::Button> addHeroButton;
    engine::Ref<engine::Button> removeHeroButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> statsButton;
    engine::Ref<engine::Button> weaponButton;
    engine::Ref<engine::Button> armourButton;
    engine::Ref<engine::Button> trainButton;
    engine::Ref<engine::Button> rankUpButton;

    engine::Ref<engine::SceneObject> stats;
    engine::Ref<engine::SceneObject> weapons;
    engine::Ref<engine::SceneObject> armour;
    engine::Ref<engine::SceneObject> training;
    engine::Ref<engine::SceneObject> rankUp;
    engine::Ref<WeaponRoster> weaponRosterScript;
    engine::Ref<ArmourRoster> armourRosterScript;
    /// The containers of the weapon rows and of the armour tab shown last.
    engine::Ref<engine::SceneObject> weaponList;
    engine::Ref<engine::SceneObject> armourList;

    engine::Ref<engine::Image> classSprite;
    engine::Ref<engine::Label> classStat;
    engine::Ref<engine::Label> classDescription;
    engine::Ref<engine::Label> skillDescription;
    engine::Ref<engine::Label> skillStat;
    engine::Ref<engine::Label> rankStat;
    engine::Ref<engine::Label> powerStat;
    engine::Ref<engine::Label> costStat;
    engine::Ref<engine::Label> xpStat;
    engine::Ref<engine::Label> healthStat;
    engine::Ref<engine::Label> staminaStat;
    engine::Ref<engine::Label> accuracyStat;
    engine::Ref<engine::Label> dexterityStat;
    engine::Ref<engine::Label> strengthStat;
    engine::Ref<engine::Label> missionStat;
    engine::Ref<engine::SceneObject> stars;
    engine::Ref<engine::SceneObject> StatsXpGroup;
    engine::Ref<engine::SceneObject> TrainUpXpGroup;

    engine::Ref<engine::SceneObject> medBaySprite;
    /// Its parent is the med-bay group.
    engine::Ref<engine::Label> medBayStat;
    engine::Ref<engine::Label> medBayReviveCostTxt;
    engine::Ref<engine::SceneObject> medBayPopUp;
    engine::Ref<engine::SceneObject> goldPopUp;

    engine::Ref<engine::Button> promoteButton;
    engine::Ref<engine::Label> promotionButtonTxt;
    engine::Ref<engine::SceneObject> promotePopUp;
    /// The part of the pop-up that explains the revive tile.
    engine::Ref<engine::SceneObject> promoteSpecial;
    engine::Ref<engine::Button> promoteCostButton;
    engine::Ref<engine::Label> promotionCostTxt;
    /// The holder of the price, and what shows in its place while promotion is closed.
    engine::Ref<engine::SceneObject> promoteUnlock;
    engine::Ref<engine::SceneObject> promoteLock;
    engine::Ref<engine::Label> promoteUnlockTxt;
    engine::Ref<engine::Image> promoteSpecialTile;
    engine::Ref<engine::Image> promoteSpecialIcon;
    engine::Ref<engine::Image> promoteSpecialNumIcon;

private:
    enum class View { Stats, Weapons, Armour, Training, RankUp };

    void OnActivate() override;
    void OnFrame() override;

    Hero_Stencil& SquadPreview() const;
    void ShowView(View view);
    void ShowDescriptions() const;
    void ShowMedBay() const;
    void ShowPromotion() const;
    void UpdateArmourAdjustment() const;
    bool PayGold(int price) const;
    void ShowName() const;

    void BuildModel();
    void PartSetup(ArmourType slot);
    void WeaponSetup();
    void SwingStage(float yaw);
    void SetGuarding(bool guarding) const;
    void FollowTouch();
    void PickModel();
    void TurnBack();

    std::weak_ptr<SquadHero> modelledHero_;
    std::array<engine::Ref<engine::SceneObject>, kArmourTypes.size()> wornParts_;
    engine::Ref<engine::SceneObject> editWeaponModel_;
    engine::Ref<engine::SceneObject> reviveEffect_;
    engine::Tween swing_;
    bool touchHero_ = false;
    bool heroRotated_ = false;
};

} // namespace game
