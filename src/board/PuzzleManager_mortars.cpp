/*
 * Drops mortar shells on the enemies' field and deals out their blast damage. DoMortars sends the
 * squad into cover and fires one volley for each class that has shells; DropMortar counts each
 * shell into mortarsInFlight_. Every shell reports back through FindTargets and MortarLanded, and
 * the last one ends the cover. useMortarStrike decides both the aim and the damage.
 */
#include "board/PuzzleManager.h"

#include "battle/flow/Field.h"
#include "battle/units/Battlefield.h"
#include "battle/units/Despawn_mortar.h"
#include "battle/units/Zombie_actions.h"
#include "board/ClassMembers.h"
#include "core/DefaultGameValues.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <numeric>

namespace game {
namespace {

// The enemies' cells are numbered lane by lane, each from the front row backward.
constexpr int kRows = field::kFrontRow;

// If the front row were 8, an enemy in lane 2 at position 6.7 would get 2 * 8 + 8 - 6 = 18, and
// CellOfCode would turn 18 back into lane 2, row 6. The truncated position must lie between 1 and
// the front row, or the code falls into another lane.
int CellCode(const Zombie_actions& enemy)
{
    return enemy.sidewaysPos * kRows + field::kFrontRow - engine::TruncateToInt(enemy.currentPos);
}

engine::Vec2 CellOfCode(int code)
{
    const int lane = code / kRows;
    const int row = field::kFrontRow - code % kRows;
    return field::CellPosition(static_cast<float>(lane), static_cast<float>(row), ActionManager::Instance->currentWave);
}

std::vector<int> AllCellCodes()
{
    std::vector<int> codes(static_cast<std::size_t>(field::kLanes * kRows));
    std::iota(codes.begin(), codes.end(), 0);
    return codes;
}

/// Shares the shells out among the enemies, the nearest first. Empty when there is none to aim at.
std::vector<int> FindMortarPositions(int mortarAmount)
{
    std::vector<Zombie_actions*> enemies = units::LivingEnemies();
    std::ranges::stable_sort(enemies, std::greater(), &Zombie_actions::currentPos);
    std::vector<int> codes;
    // Goes round the list: five shells on three enemies give the nearest two enemies two shells
    // each and the third one. With fewer shells than enemies, the farthest get none.
    for (int shell = 0; shell < mortarAmount && !enemies.empty(); ++shell) {
        codes.push_back(CellCode(*enemies.at(shell % enemies.size())));
    }
    return codes;
}

/// The first soldier calls the strike in.
void TakeCover()
{
    bool wasCalled = false;
    for (Hero_actions* member : units::LivingMembers()) {
        member->isCrouch = true;
        // A familiar takes cover too, but is tested first so that it does not use up the one call.
        if (!member->IsFamiliar() && !std::exchange(wasCalled, true)) {
            member->PlaySound(hero_sound::kMortarCall);
        }
    }
}

} // namespace

void PuzzleManager::DoMortars(const Counts& mortars)
{
    constexpr int kXpPerVolley = 50;

    TakeCover();
    for (int heroClass = 0; heroClass < std::ssize(mortars); ++heroClass) {
        if (mortars.at(heroClass) == 0) {
            continue;
        }
        for (Hero_actions* member : LivingMembersOf(heroClass)) {
            // A combo depth of 2 earns each living member of the class 100.
            RewardAction(*member, timesRun * kXpPerVolley);
        }
        FireVolley(mortars.at(heroClass));
    }
    units::FinishItemAction();
}

/// Shells that are not aimed fall on random cells, and on none twice before all have been hit.
void PuzzleManager::FireVolley(int shells)
{
    std::vector<int> mortarPos = useMortarStrike ? FindMortarPositions(shells) : std::vector<int>();
    ActionManager::Instance->propSoundSource->Play();
    for (int shell = 0; shell < shells; ++shell) {
        // Reached at the start when the volley is not aimed or has no enemy to aim at, and again
        // once every cell has been used. An aimed list has one entry for each shell, so there the
        // draw only mixes the order.
        if (mortarPos.empty()) {
            mortarPos = AllCellCodes();
        }
        const auto drawn = mortarPos.begin() + engine::RandomIndex(mortarPos);
        DropMortar(*drawn);
        mortarPos.erase(drawn);
    }
}

void PuzzleManager::DropMortar(int dropPos)
{
    constexpr float kShortestFlight = 1.5f;
    constexpr float kLongestFlight = 2;

    engine::SceneObject& shell = units::PlaceEffect("mortarExplosion", {CellOfCode(dropPos), units::kBlastZ});
    shell.Get<Despawn_mortar>().delayTime = engine::RandomFloat(kShortestFlight, kLongestFlight);
    // The flight time and the count are set before the shell is switched on, so that it starts
    // with its own delay and is already counted when it lands.
    ++mortarsInFlight_;
    shell.SetActive(true);
}

void PuzzleManager::FindTargets(const engine::SceneObject& mortar) const
{
    constexpr int kStrikeDamage = 100;
    constexpr int kVolleyDamage = 50;
    constexpr float kReach = 3;
    constexpr float kDodgedPerDexterity = 0.0025f;

    // The flag is read when the shell explodes, not when it is fired, so it must hold until the
    // volley has landed.
    const auto full = static_cast<float>(Values().playerLevel + (useMortarStrike ? kStrikeDamage : kVolleyDamage));
    for (Zombie_actions* enemy : units::LivingEnemies()) {
        const float distance = units::GroundDistance(enemy->Object(), mortar);
        // One that this blast has already killed through an exploding neighbour is left in peace.
        if (distance < kReach && !enemy->isDead) {
            // At level 10 a volley shell has 60. A dexterity of 40 dodges 60 * 0.0025 * 40 = 6,
            // and at distance 1 the remaining 54 is halved to 27. Within reach, at least 1 is
            // dealt.
            const float dodged = full * kDodgedPerDexterity * static_cast<float>(enemy->dexterity);
            enemy->TakeDamage(std::clamp((full - dodged) / (distance + 1), 1.0f, full), DamagedBy::Mortar);
        }
    }
}

void PuzzleManager::MortarLanded()
{
    // The count covers all volleys together, so the squad stays down until the last shell of any
    // class is spent.
    if (--mortarsInFlight_ > 0) {
        return;
    }
    for (Hero_actions* member : ActionManager::Instance->Members()) {
        member->isCrouch = false;
    }
}

} // namespace game
