#pragma once

#include "board/GameState.h"
#include "engine/scene/Behaviour.h"

#include <array>

namespace game {

class AttractorScript;
class SceneFader;

/// Drives the daily bonus: the board alone, with three bars to fill. The game ends after the first move that leaves a
/// bar full, and every bar that is full by then is won.
class DailyBonusActionManager : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    static constexpr int kBars = 3;
    /// For ShowPopUp(), beside the bars' own numbers.
    static constexpr int kIntro = 3;
    /// The daily bonus's own pop-up, with its ladder of days.
    static constexpr int kDayLadder = 4;
    static constexpr int kClose = -1;

    static inline engine::Ref<DailyBonusActionManager> Instance;

    std::array<engine::Ref<AttractorScript>, kBars> dailyBonusScript;
    ObjectRef puzzleArea;
    ObjectRef missionStateTexts;
    /// The result banner.
    ObjectRef missionState;
    /// The end panel.
    ObjectRef missionEnd;
    ObjectRef optionButton;
    ObjectRef suppliesMenu;
    ObjectRef goalPopUp;
    ObjectRef introPopUp;
    /// Explains one bar. Its first child is the label.
    ObjectRef dailyBonusPopUp;
    ObjectRef bonusTowerPopUp;
    engine::Ref<SceneFader> sceneFaderScript;

    bool bonusStarted = false;
    bool bonusComplete = false;
    std::array<bool, kBars> dailyBonusFull{};
    /// Sparks on their way to a bar.
    int particlesMoving = 0;
    /// The bar of the tiles being removed.
    int activeHeroClass = 0;
    ObjectRef popupActive;
    /// The bar whose pop-up was opened last.
    int oldBar = 0;
    /// The board's state before a pop-up opened.
    GameState oldState = GameState::None;
    bool gameShadows = true;

    /// Ends the game if a bar is full, else asks for another move.
    void BonusTurn();
    void MissionEnded();
    /// Opens a bar's pop-up, the intro or the day ladder, and holds the board meanwhile. Asking for the open one again,
    /// or for kClose, closes it.
    void ShowPopUp(int barNum);
    /// Leaves a shortage pop-up for the shop's matching view.
    void ShowSupplies(engine::SceneObject& popup);
    /// Between no shadows and hard ones.
    void ShadowToggle();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void StartGame();
    static void UncoverBoard();
    engine::Routine Waiter();
    void OpenPopUp(int barNum);
    void HidePopUps() const;
    void PlaceBarPopUp(int barNum) const;
};

} // namespace game
