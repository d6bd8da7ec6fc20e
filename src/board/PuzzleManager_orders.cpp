/*
 * Takes groups of tiles off the board and turns them into orders for the squad, or into sparks for
 * the bars of the daily bonus. RemoveGroups walks the groups with a pause between them. In a
 * mission, RemoveBattleGroup first gathers what all tiles of a group ask for in a GroupOrders,
 * then GiveOrders acts on the sum, so that tiles of one group can add up or rule each other out.
 * Shots and throws run as routines whose handles go into orders_, and the rewards grow with
 * timesRun.
 */
#include "board/PuzzleManager.h"

#include "base/AttractorScript.h"
#include "base/DailyBonusActionManager.h"
#include "battle/units/BoardParticles.h"
#include "battle/units/ShootScript.h"
#include "board/ClassMembers.h"
#include "board/Puzzle_PoolManager.h"
#include "board/Shape.h"
#include "board/ShapesArray.h"
#include "core/ClassType.h"
#include "core/Constants.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Strings.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

/// What the tiles of one removed group ask of the squad.
struct GroupOrders {
    std::vector<engine::Vec3> bulletPosList;
    /// The class of those tiles. The group's other tiles may have been infected since it was found.
    int firingClass = 0;
    // Indexed by class. Grenades and revives count tiles, while a mortar entry holds how many
    // tiles GetMatchesClass found.
    PuzzleManager::Counts grenades{};
    PuzzleManager::Counts mortars{};
    PuzzleManager::Counts revives{};
    bool endsOverheat = false;
};

namespace {

// Outside a mission the tile classes start here, so a class minus this value is its bar code,
// counted from 0.
constexpr int kFirstBonusKind = static_cast<int>(ClassType::energy);

bool Any(const PuzzleManager::Counts& counts)
{
    return std::ranges::max(counts) > 0;
}

// The pool knows these objects by effect and type joined with an underscore. Callers fill in the
// effect's fields before they switch it on.
engine::SceneObject& TakeEffect(std::string_view effect, std::string_view type, engine::Vec3 position)
{
    engine::SceneObject& object =
        *Puzzle_PoolManager::SharedInstance->GetPooledObject(fmt::format("{}_{}", effect, type));
    object.SetPosition(position);
    return object;
}

engine::SceneObject& TakeSpark(int classType, engine::Vec3 position)
{
    return TakeEffect("bulletEffect", NameOf(static_cast<ClassType>(classType)), position);
}

struct Burst {
    std::string_view effect;
    Sound sound;
};

Burst BurstOf(BonusType kind)
{
    switch (kind) {
    case BonusType::DestroyWholeClass:
        return {"bonus2Explosion", Sound::BonusTileRemoved};
    case BonusType::DestroyWholeAdjacent:
        return {"bonusExplosion", Sound::BonusTileRemoved};
    case BonusType::specialRevive:
    case BonusType::specialOverheat:
        return {"tileExplosion", Sound::SpecialTileRemoved};
    default:
        return {"tileExplosion", Sound::TileRemoved};
    }
}

/// Three tiles make one burst of the member's weapon, or three bites.
engine::Routine AddFireTime(engine::Ref<Hero_actions> member)
{
    constexpr float kSparkSeconds = 1;
    constexpr float kBurstsPerTile = 0.33f;

    co_await engine::Seconds(kSparkSeconds);
    // Runs once per tile and member, so the time adds up: a bulletBurst of 10 gives 3.3 a tile and
    // 9.9 for three. A familiar gets 1 a tile.
    member->fireTime +=
        member->IsFamiliar() ? 1 : static_cast<float>(member->weaponScript->bulletBurst) * kBurstsPerTile;
}

engine::Routine AddThrowTime(engine::Ref<Hero_actions> member, int grenadeMulti)
{
    constexpr float kBarkDelay = 0.35f;
    constexpr float kCallSeconds = 0.9f;

    engine::AudioSource& voice = *member->audioData;
    voice.loop = false;
    voice.clip = member->heroSounds.at(hero_sound::kGrenadeCall);
    voice.PlayDelayed(member->IsFamiliar() ? kBarkDelay : 0);
    co_await engine::Seconds(kCallSeconds);
    // Set rather than added, and before isThrow, so the multiplier is ready when the throw is
    // asked for.
    member->grenadeMultiplier = static_cast<float>(grenadeMulti);
    member->isThrow = true;
}

/// The two codes after the bars' own feed all three bars, once and twice.
void DoDailyBonusBullets(const std::vector<engine::Vec3>& bulletPosList, int barCode)
{
    constexpr int kBars = DailyBonusActionManager::kBars;

    DailyBonusActionManager& bonus = *DailyBonusActionManager::Instance;
    const bool feedsAll = barCode >= kBars;
    for (const engine::Vec3& position : bulletPosList) {
        for (int bar = 0; bar < kBars; ++bar) {
            if (!feedsAll && bar != barCode) {
                continue;
            }
            engine::SceneObject& spark = TakeSpark(kFirstBonusKind + bar, position);
            auto& flight = spark.Get<ParticleMiscMoving>();
            flight._attractorMultiplier = feedsAll ? barCode - kBars + 1 : 1;
            flight._attractorScript = bonus.dailyBonusScript.at(bar);
            // Raised before the spark is switched on, so a spark in flight is already counted.
            ++bonus.particlesMoving;
            flight.SetEnabled(true);
            spark.SetActive(true);
        }
    }
}

} // namespace

// Takes a copy of the groups, because the routine is suspended between them and must not depend on
// the caller's list staying as it was.
engine::Routine PuzzleManager::RemoveGroups(std::vector<TileGroup> groupsToRemove, float yieldWait, bool isBonusGroup)
{
    for (const TileGroup& group : groupsToRemove) {
        // The pause falls between groups, so three groups take two pauses.
        if (&group != &groupsToRemove.front()) {
            co_await engine::Seconds(yieldWait);
        }
        if (InMission()) {
            RemoveBattleGroup(group, isBonusGroup);
        } else {
            RemoveDailyBonusGroup(group);
        }
    }
}

void PuzzleManager::RemoveBattleGroup(const TileGroup& group, bool isBonusGroup)
{
    GroupOrders orders;
    for (const Tile& tile : group) {
        const int heroClass = tile->Class();
        ActionManager::Instance->activeHeroClass = heroClass;
        // Once a mortar entry is filled, further mortars of that class in the group are spare.
        // This must be worked out before CollectOrders, which fills the entry and would make the
        // first mortar look spare itself.
        const bool isSpareMortar = tile->Bonus == BonusType::DestroyWholeClass && orders.mortars.at(heroClass) > 0;
        if (tile->Bonus != BonusType::specialInfect && !isSpareMortar) {
            // Orders are read while the tile is still on the grid, since the mortar count comes
            // from shapes.
            CollectOrders(*tile, isBonusGroup, orders);
        }
        RemoveFromScene(*tile, heroClass, FiresOnTap(tile->Bonus) && !isSpareMortar);
    }
    GiveOrders(orders);
}

void PuzzleManager::CollectOrders(const Shape& tile, bool isBonusGroup, GroupOrders& orders)
{
    const int heroClass = tile.Class();
    const bool isPresent = !LivingMembersOf(heroClass).empty();
    const bool isJammed = isPresent && classHasOverheat.at(heroClass) > 0;
    // Noted before the checks below, because the class of an overheat tile is itself jammed while
    // its count runs.
    orders.endsOverheat |= tile.Bonus == BonusType::specialOverheat;

    // Revives are tested before presence, because a class that needs one may have nobody left
    // alive.
    if (tile.Bonus == BonusType::specialRevive) {
        ++orders.revives.at(heroClass);
    } else if (!isPresent || isJammed) {
        ClassNotInSquad(heroClass, isJammed);
    } else if (tile.Bonus == BonusType::DestroyWholeClass) {
        orders.mortars.at(heroClass) = static_cast<int>(shapes->GetMatchesClass(tile).size());
    } else if (tile.Bonus == BonusType::DestroyWholeAdjacent) {
        ++orders.grenades.at(heroClass);
    } else if (!isBonusGroup) {
        // Plain tiles of a matched group fire; those caught in a blast do not.
        orders.bulletPosList.push_back(CellCenter(tile.Row, tile.Column));
        orders.firingClass = heroClass;
    }
}

/// A group that calls in mortars or revives does not fire as well; one that throws grenades does.
void PuzzleManager::GiveOrders(const GroupOrders& orders)
{
    constexpr int kGroupsToOverheat = 3;

    if (Any(orders.revives)) {
        DoRevives(orders.revives);
    }
    if (orders.endsOverheat) {
        DoOverheats();
    }
    DoGrenades(orders.grenades);
    if (Any(orders.mortars)) {
        useMortarStrike = false;
        DoMortars(orders.mortars);
    } else if (!orders.bulletPosList.empty() && !Any(orders.revives)) {
        const int heroClass = orders.firingClass;
        DoNewBullets(orders.bulletPosList, heroClass);
        // The increment stands first, so it runs even while an overheat is in use. From the third
        // firing group since CheckPuzzleCounters last cleared the counts, the class is marked and
        // the next refill may bring an overheat tile.
        if (++timesClassAttacked.at(heroClass) >= kGroupsToOverheat && usedClassOverheat == 0) {
            needOverheat.at(heroClass) = 1;
        }
    }
}

void PuzzleManager::RemoveDailyBonusGroup(const TileGroup& group)
{
    // A reference, so the loop writes each tile's bar code into the manager, and afterwards the
    // last tile's code is used for the group.
    int& barCode = DailyBonusActionManager::Instance->activeHeroClass;
    std::vector<engine::Vec3> bulletPosList;
    for (const Tile& tile : group) {
        barCode = tile->Class() - kFirstBonusKind;
        if (barCode < DailyBonusActionManager::kBars) {
            bulletPosList.push_back(CellCenter(tile->Row, tile->Column));
        }
        RemoveFromScene(*tile, barCode, false);
    }
    if (!bulletPosList.empty()) {
        DoDailyBonusBullets(bulletPosList, barCode);
        ++timesClassAttacked.at(barCode);
    }
}

void PuzzleManager::RemoveFromScene(Shape& tile, int heroClass, bool launchesShells)
{
    const Burst burst = BurstOf(tile.Bonus);
    PlaySound(burst.sound);
    engine::SceneObject& effect = TakeEffect(burst.effect, tile.Type, tile.Object().Position());
    auto& explosion = effect.Get<ParticleActionsStatic>();
    explosion.activeHeroClass = heroClass;
    // The targets, like the effect's name and position, depend on the tile as it stands on the
    // board, so its removal comes last.
    explosion.targets = launchesShells ? GetBlastTargets(tile) : std::vector<engine::Vec2>();
    explosion.SetEnabled(true);
    effect.SetActive(true);

    shapes->Remove(tile);
    // Switched off and not destroyed, since PlaceTile draws its tiles from the pool.
    tile.Object().SetActive(false);
}

void PuzzleManager::ClassNotInSquad(int heroClass, bool jammed) const
{
    constexpr int kCoolDownWords = 0;
    constexpr int kNotInSquadWords = 1;

    // A message already on screen is left alone, so a group of three absent tiles shows its words
    // once.
    if (SkillText->Object().IsSwitchedOn()) {
        return;
    }
    const std::string& words = Constants::skillWords.Text(jammed ? kCoolDownWords : kNotInSquadWords);
    ShowText(*SkillText, Fill(words, engine::UpperCase(Constants::classNames.Text(heroClass))), TextStyle::Outlined);
    SkillText->Object().SetActive(true);
}

void PuzzleManager::DoNewBullets(const std::vector<engine::Vec3>& bulletPosList, int activeHeroClass)
{
    constexpr int kXpPerTile = 10;

    for (const engine::Vec3& position : bulletPosList) {
        // With three tiles and two living members six sparks fly, and each member is rewarded
        // three times: 30 in total in the first wave, 60 in the second.
        for (Hero_actions* member : LivingMembersOf(activeHeroClass)) {
            const engine::Vec3 bar = ActionManager::Instance->statBars.at(member->squadNumber)->LocalPosition();
            engine::SceneObject& spark = TakeSpark(activeHeroClass, position);
            auto& flight = spark.Get<ParticleActionsMoving>();
            // An offset from the tile to a point above the member's bar, not a position.
            flight.target = engine::Vec2(bar + engine::kUp - position);
            flight.targetScript = member;
            flight.SetEnabled(true);
            spark.SetActive(true);

            RewardAction(*member, timesRun * kXpPerTile);
            // The handle keeps the move open until the fire time has been added.
            orders_.push_back(StartRoutine(AddFireTime(member)));
        }
    }
}

void PuzzleManager::DoGrenades(const Counts& grenades)
{
    constexpr int kXpPerGrenade = 25;

    for (int heroClass = 0; heroClass < std::ssize(grenades); ++heroClass) {
        const int count = grenades.at(heroClass);
        if (count == 0) {
            continue;
        }
        // Each member throws on one order whatever the count, which goes into the multiplier and
        // the reward: two grenades in the second wave give 2 * 2 * 25 = 100.
        for (Hero_actions* member : LivingMembersOf(heroClass)) {
            RewardAction(*member, timesRun * count * kXpPerGrenade);
            orders_.push_back(StartRoutine(AddThrowTime(member, count)));
        }
    }
}

} // namespace game
