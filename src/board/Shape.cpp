/*
 * Keeps one tile's state and switches it between its plain look and the special ones. Assign() has
 * to give the tile its type first, because OnDefault() and the revive, overheat and infected
 * states call Class(), which looks Type up among the class names. The special states share
 * BecomeSpecial(), which hides the counter, so the two states that count down show theirs only
 * afterwards.
 */
#include "board/Shape.h"

#include "battle/flow/ActionManager.h"
#include "battle/units/Hero_actions.h"
#include "board/PuzzleManager.h"
#include "core/ClassType.h"
#include "core/Constants.h"
#include "core/PlayerSquad.h"
#include "core/Sound.h"
#include "core/effects/SizeBlinker.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

constexpr const char* kInfectedType = "dead";

/// A revive tile lasts a turn longer for each star of the fallen hero whom it came for. That hero gets no second one.
int ClaimReviveCountdown(int heroClass)
{
    constexpr int kShortestCountdown = 2;

    const ActionManager& battle = *ActionManager::Instance;
    // The first fallen member still owed a tile is served, and clearing its flag lets a later call
    // pass on to another member of the class. A hero with 3 stars gives 3 + 2 = 5 turns; with
    // nobody owed one, the result is 2.
    for (const int slot : battle.tileSquadMembers.at(heroClass)) {
        Hero_actions& member = *battle.squadMemberScript.at(slot);
        int& isOwedTile = PuzzleManager::Instance->squadMemberHasRevive.at(slot);
        if (member.isDead && isOwedTile == 1) {
            isOwedTile = 0;
            member.alreadyRevived = true;
            return member.stars + kShortestCountdown;
        }
    }
    return kShortestCountdown;
}

} // namespace

int Shape::Class() const
{
    // The search ends at upx2, so a class with a higher value would not be found and its tiles
    // would throw here.
    for (int value = 0; value <= static_cast<int>(ClassType::upx2); ++value) {
        if (NameOf(static_cast<ClassType>(value)) == Type) {
            return value;
        }
    }
    throw std::runtime_error("no class is named \"" + Type + '"');
}

bool Shape::IsSameType(const Tile& otherShape) const
{
    if (!otherShape) {
        throw std::invalid_argument("otherShape");
    }
    // Equal names are not enough: two infected tiles do not match each other either.
    return Type != kInfectedType && Type == otherShape->Type;
}

bool Shape::CheckJoinedGroups(const TileGroup& group) const
{
    return std::ranges::any_of(group, [this](const Tile& tile) { return tile->GroupID == GroupID; });
}

void Shape::Assign(const std::string& type, int row, int column)
{
    if (type.empty()) {
        throw std::invalid_argument("type");
    }
    Type = type;
    Row = row;
    Column = column;
    counterSprite->Object().SetActive(false);
}

void Shape::OnDefault()
{
    Bonus = BonusType::tile;
    // The hint's pulse changes the scale, so a tile reused in the middle of one has to be set
    // back.
    Object().SetLocalScale(kScale);
    tileSprite->sprite = Squad().heroSprites.at(Class());
    bonusIcon->Object().SetActive(false);
    counterSprite->Object().SetActive(false);
    ReviveCounter = kNoCounter;
    OverHeatCounter = kNoCounter;
    StartCounter = false;
    tileBlinker->SetEnabled(true);
}

void Shape::OnSpecialRevive()
{
    BecomeSpecial(BonusType::specialRevive, originalSprite, kReviveBadge);
    // This also uses up the hero's claim, so it must run once for each revive tile.
    ReviveCounter = ClaimReviveCountdown(Class());
    StartCounter = true;
    ShowCounter(ReviveCounter);
    PuzzleManager::Instance->Teach(TileLesson::Revive, Class());
}

void Shape::OnSpecialOverheat()
{
    BecomeSpecial(BonusType::specialOverheat, originalSprite, kOverheatBadge);
    OverHeatCounter = Constants::OverheatStartCounter;
    StartCounter = true;
    ShowCounter(OverHeatCounter);
    PuzzleManager::Instance->Teach(TileLesson::Overheat, Class());
}

void Shape::OnSpecialInfect()
{
    constexpr int kQuarterTurns = 4;

    // Read before Type is overwritten below, as the sprite and the lesson need the class the tile
    // had.
    const int heroClass = Class();
    PlaySound(Sound::TileInfected);
    BecomeSpecial(BonusType::specialInfect, Squad().deadTileSprites.at(heroClass), kInfectionBadge);
    // A random turn of 0, 90, 180 or 270 degrees, as the upper bound is not drawn. BecomeSpecial()
    // has just cleared any earlier rotation.
    bonusIcon->Object().Turn({0, 0, 90 * engine::RandomInt(0, kQuarterTurns)});
    Type = kInfectedType;
    tileBlinker->SetEnabled(true);
    PuzzleManager::Instance->Teach(TileLesson::Infected, heroClass);
}

void Shape::OnSpecialMedikit()
{
    BecomeSpecial(BonusType::specialMedikit, originalSprite, kMedikitBadge);
}

void Shape::CountDown(int& counter)
{
    tileBlinker->SetEnabled(true);
    // The first call leaves the number alone: a counter that starts at 3 shows 3, 2 and 1 on
    // successive calls.
    if (std::exchange(StartCounter, false)) {
        counterAudio->Play();
    } else {
        --counter;
    }
    ShowCounter(counter);
    counterBlinker->SetEnabled(true);
}

void Shape::BecomeSpecial(BonusType kind, const engine::Sprite& face, int icon)
{
    Bonus = kind;
    tileSprite->sprite = face;
    bonusIcon->sprite = Squad().specialBonusSprites.at(icon);
    bonusIcon->Object().SetLocalRotation(engine::kNoRotation);
    bonusIcon->Object().SetActive(true);
    counterSprite->Object().SetActive(false);
}

void Shape::ShowCounter(int turns) const
{
    // The sprites begin with the one for a single turn, so 1 takes entry 0 and turns must be at
    // least 1.
    counterSprite->sprite = Squad().counterSprites.at(turns - 1);
    counterSprite->Object().SetActive(true);
}

} // namespace game
