#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

#include <array>

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace game {

/// The recruit panel. Once a day it replaces the candidates whom nobody took with new ones, whose number and ranks grow
/// with the provinces reached. Any of them may join for free, as long as the tents have room.
class RecruitGroup : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    static constexpr int kMostCandidates = 6;

    /// For a row that has just swapped its add and remove buttons.
    void SelectRecruit(const engine::SceneObject& row);
    void ConfirmRecruits() const;
    void Close() const;

    engine::Template recruitPanel;
    ObjectRef recruitList;
    engine::Ref<engine::Label> maxRosterTxt;
    ObjectRef maxRosterPopup;
    /// Carries a ColorBlinker.
    ObjectRef maxRosterOutline;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Image> confirmButtonSprite;
    /// The confirm button's face within the roster's limit, and over it.
    std::array<engine::Sprite, 2> buttonSprites;
    int selectedCount = 0;

private:
    void OnActivate() override;
    /// Stores the new candidates, the leaving of the old and the time of the draw together.
    static void NewRecruits();
    static void DrawNewRecruits();
    void AddRows() const;
    void ShowCount() const;
    int CountWithSelection() const;
};

} // namespace game
