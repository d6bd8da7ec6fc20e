/*
 * Turns grid cells into world positions, runs the wave and combo banner, keeps one pop-up group
 * open at a time and dims the board. ButtonSelected is the gate for pop-ups: it closes what is
 * showing, then opens or toggles the requested group, and Teach sends its lessons through it. The
 * shared state field decides what is allowed, and whoever covers the board first saves the old
 * value in an oldState. Most methods ask InMission first, because the battle's ActionManager and
 * the daily bonus's manager each serve only their own scene.
 */
#include "board/PuzzleManager.h"

#include "base/DailyBonusActionManager.h"
#include "battle/flow/ActionManager.h"
#include "battle/flow/ComboText.h"
#include "board/ShapesArray.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/SceneName.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

namespace game {
namespace {

// The wave is stored from zero, so a currentWave of 0 out of three reads "1/3". The last wave gets
// its own words only while the battle has an ammo crate; otherwise it is numbered like the rest.
std::string WaveBannerText()
{
    constexpr int kWaveWord = 1;
    constexpr int kLastWaveWord = 2;

    const ActionManager& battle = *ActionManager::Instance;
    const int wave = Values().currentWave + 1;
    if (wave == battle.WaveCount() && battle.ammoCrate) {
        return Constants::comboWords.Text(kLastWaveWord);
    }
    return fmt::format("{} {}/{}", Constants::comboWords.Text(kWaveWord), wave, battle.WaveCount());
}

/// Empty once the words have run out.
std::string PraiseText(int timesRun)
{
    // The words share a table with the wave banner's entries 1 and 2. A depth of 2 picks entry 3
    // and a depth of 6 entry 7; from 7 on the text is empty, which keeps the banner hidden.
    constexpr int kDeepestPraised = 6;
    return timesRun <= kDeepestPraised ? Constants::comboWords.Text(timesRun + 1) : std::string();
}

// Holds references only, so the pop-up and the pictures must outlive it.
struct Lesson {
    engine::SceneObject& popUp;
    const std::vector<engine::Sprite>& pictures;
};

Lesson LessonOf(TileLesson lesson)
{
    const ActionManager& battle = *ActionManager::Instance;
    const PlayerSquad& art = Squad();
    switch (lesson) {
    case TileLesson::Grenade:
        return {*battle.grenadeTilePopUp, art.grenadeBonusSprites};
    case TileLesson::Mortar:
        return {*battle.mortarTilePopUp, art.mortarBonusSprites};
    case TileLesson::Overheat:
        return {*battle.overheatTilePopUp, art.specialTileSprites};
    case TileLesson::Infected:
        return {*battle.infectedTilePopUp, art.deadTileSprites};
    case TileLesson::Revive:
        // Leaves the switch for the return below, so that every path returns a value without a
        // default case.
        break;
    }
    return {*battle.reviveTilePopUp, art.specialTileSprites};
}

void SetSpriteAlpha(const engine::SceneObject& object, float alpha)
{
    if (auto* sprite = object.Find<engine::SpriteRenderer>()) {
        sprite->color.a = alpha;
    }
}

// Works on two levels: the bar's direct children take the frame's opacity, and the first child of
// each of their children takes the fill's. A gauge without children is skipped, as it has no
// Child(0).
void DimStatBar(const engine::SceneObject& bar, float fillAlpha, float frameAlpha)
{
    for (const engine::SceneObject* look : bar.Children()) {
        SetSpriteAlpha(*look, frameAlpha);
        for (const engine::SceneObject* gauge : look->Children()) {
            if (gauge->ChildCount() > 0) {
                SetSpriteAlpha(gauge->Child(0), fillAlpha);
            }
        }
    }
}

// Takes the owner's reference itself, so that the owner forgets the pop-up too. Does nothing when
// none is open.
void CloseActivePopUp(engine::Ref<engine::SceneObject>& popupActive)
{
    if (popupActive) {
        popupActive->SetActive(false);
        popupActive = nullptr;
    }
}

} // namespace

PuzzleManager::PuzzleManager() = default;
PuzzleManager::~PuzzleManager() = default;

// The column runs along x and the row along y: row 2, column 3 gives x = -2 + 3 * 0.8 = 0.4 and y
// = -4.5 + 2 * 0.8 = -2.9.
engine::Vec3 PuzzleManager::CellCenter(int row, int column)
{
    return {BottomRight + CandySize * engine::Vec2(column, row), 0};
}

bool PuzzleManager::InMission()
{
    return InScene(SceneName::MissionScene);
}

bool PuzzleManager::IsTutorialOn()
{
    return InMission() && Values().InTutorial();
}

void PuzzleManager::OnCreate()
{
    DebugText->Object().SetActive(ShowDebugInfo);
    // The first manager claims Instance; a later one destroys itself and leaves the claim alone.
    if (Instance) {
        Object().Destroy();
    } else {
        Instance = this;
    }
}

void PuzzleManager::AnnounceWave()
{
    if (!InMission()) {
        return;
    }
    inventoryButton = ActionManager::Instance->inventoryButton->Find<engine::Button>();
    // The exchange raises the flag and tests its old value in one step, so repeated calls show the
    // banner once until the flag is lowered again.
    if (!std::exchange(showWaveText, true)) {
        ShowComboText(true);
    }
}

void PuzzleManager::ShowComboText(bool newWave)
{
    engine::SceneObject& banner = ComboText->Object();
    // The banner stays off while its text and newWave change, so that switching it on starts with
    // the new values. An empty text leaves it off.
    banner.SetActive(false);
    if (!InMission()) {
        ComboText->SetText(newWave ? "" : PraiseText(timesRun));
    } else if (newWave) {
        ComboText->SetText(WaveBannerText());
    } else {
        ComboText->SetText(fmt::format("XP<size=90>X</voffset></size><size=140>{}</size>", timesRun));
    }
    banner.Get<game::ComboText>().newWave = newWave;
    banner.SetActive(!ComboText->Text().empty());
    Restyle(*ComboText, TextStyle::Title);
}

void PuzzleManager::ButtonSelected(engine::SceneObject& group)
{
    // The inventory must stay open until the item that is acting has finished.
    if (state == GameState::InventoryAnime) {
        return;
    }
    PlaySound(Sound::Click);
    if (InMission()) {
        CloseActivePopUp(ActionManager::Instance->popupActive);
    } else {
        DailyBonusActionManager& bonus = *DailyBonusActionManager::Instance;
        // Otherwise the menu would come back to a pop-up that is no longer there.
        if (bonus.popupActive && state == GameState::SkillPopUp) {
            state = bonus.oldState;
        }
        CloseActivePopUp(bonus.popupActive);
    }

    const ObjectRef wasOpen = std::exchange(groupOpen, nullptr);
    // Must be worked out before the old group is hidden, or the group would look closed and open
    // again at once. A group that something else has switched off already is opened, not closed.
    const bool closes = wasOpen.Get() == &group && group.IsSwitchedOn();
    if (wasOpen) {
        wasOpen->SetActive(false);
    }
    if (!closes) {
        group.SetActive(true);
        groupOpen = group;
    }
}

void PuzzleManager::Teach(TileLesson lesson, int heroClass)
{
    constexpr int kPictureChild = 0;
    constexpr int kTextChild = 1;
    constexpr int kFirstLessonFlag = 1;

    // Grenade, the first lesson, uses flag 1 and Revive, the fifth, flag 5; flag 0 belongs to no
    // tile lesson.
    int& wasTaught = Values().eventPopUps.at(kFirstLessonFlag + static_cast<int>(lesson));
    // While something else covers the board, the lesson waits for the next tile of its kind.
    if (wasTaught != 0 || state == GameState::OptionsMenu || state == GameState::MissionOver) {
        return;
    }
    wasTaught = 1;
    // The state changes before ButtonSelected is called, since that returns at once during
    // InventoryAnime and would leave the game paused with no pop-up.
    ActionManager::Instance->oldState = std::exchange(state, GameState::OptionsMenu);

    const auto [popUp, pictures] = LessonOf(lesson);
    popUp.Child(kPictureChild).Get<engine::Image>().SetSprite(pictures.at(heroClass));
    ShowText(popUp.Child(kTextChild).Get<engine::Label>(), Constants::bonusTileDescription.Text(lesson));
    ButtonSelected(popUp);
    engine::SetTimeScale(0);
}

// Reaches the pooled objects and their direct children, but nothing deeper. The default frame
// opacity is one half even when `dim` is 1.
void PuzzleManager::TileDimmer(float dim, float frameAlpha) const
{
    for (const engine::SceneObject* pooled : UIPoolHolder->Children()) {
        SetSpriteAlpha(*pooled, dim);
        for (const engine::SceneObject* part : pooled->Children()) {
            SetSpriteAlpha(*part, dim);
        }
    }
    if (InMission()) {
        for (const ObjectRef& bar : ActionManager::Instance->statBars) {
            DimStatBar(*bar, dim, frameAlpha);
        }
    }
}

} // namespace game
