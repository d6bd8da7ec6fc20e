#include "playtest/LocationPictures.h"

#include "battle/flow/ActionManager.h"
#include "battle/flow/Floater.h"
#include "battle/units/Action_PoolManager.h"
#include "battle/units/Battlefield.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/Projectiles.h"
#include "battle/units/ShootScript.h"
#include "battle/units/Zombie_actions.h"
#include "board/PuzzleManager.h"
#include "board/Puzzle_PoolManager.h"
#include "core/ClassType.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "missions/layouts/LayoutNames.h"
#include "missions/layouts/LayoutTable.h"
#include "missions/layouts/MissionWaves.h"
#include "playtest/BoardPlayer.h"
#include "playtest/Player.h"
#include "scenes/catalogues/Catalogues.h"
#include "scenes/catalogues/Reading.h"

#include <array>
#include <map>
#include <set>
#include <utility>

namespace playtest {
namespace {

std::map<game::LocationTypeName, int> FirstMissionOfEachLocation()
{
    const game::LayoutTable& table = game::LayoutTable::Campaign();
    std::map<game::LocationTypeName, int> first;
    for (const int number : table.Missions()) {
        for (const std::string_view country : game::LayoutTable::kCountries) {
            if (const auto layout = table.Generate(country, number)) {
                first.try_emplace(layout->locationType, number);
            }
        }
    }
    return first;
}

/// A crowded street, with three enemies close together in the front rows.
constexpr int kCrowdedMission = 12;
/// The squad of an earlier mission lasts longer in that street, and gets hurt.
constexpr int kOutmatchedSquad = 4;

int Showing(const game::ObjectPool& pool, std::string_view tagPrefix)
{
    return static_cast<int>(std::ranges::count_if(pool.pooledObjects, [tagPrefix](const auto& copy) {
        return copy && copy->IsActive() && copy->Tag().starts_with(tagPrefix);
    }));
}

constexpr int kMostFrames = 90;
constexpr float kGlance = 0.1f;

/// The members whose shots are on their way to an enemy that stands, and far enough from the gun that their streaks
/// show the way.
int ShootersAtTheLiving()
{
    constexpr float kUnderWay = 2;

    std::set<const game::Hero_actions*> shooters;
    for (const auto& copy : game::Action_PoolManager::SharedInstance->pooledObjects) {
        const auto* shot = copy && copy->IsActive() ? copy->Find<game::Projectile>() : nullptr;
        if (!shot || !shot->IsEnabled() || shot->hitTarget || !shot->heroScript || !shot->targetEnemyScript ||
            shot->targetEnemyScript->isDead) {
            continue;
        }
        const auto& gun = shot->heroScript->weaponScript;
        if (gun && glm::distance(copy->Position(), gun->tracerSpawnPoint->Position()) >= kUnderWay) {
            shooters.insert(shot->heroScript.Get());
        }
    }
    return static_cast<int>(shooters.size());
}

/// Two members' shots in the air at standing enemies and the flash of a gun; for automatic fire also the mark of a shot
/// that has just struck. A flame leaves no mark: it burns on the enemy.
bool IsFiringAtTheLiving(game::WeaponType type)
{
    constexpr int kShooters = 2;
    constexpr std::array kMarked{game::WeaponType::smg, game::WeaponType::assault, game::WeaponType::hmg};

    const auto& pool = *game::Action_PoolManager::SharedInstance;
    const bool struck = Showing(pool, "bulletHit") >= 1 || std::ranges::count(kMarked, type) == 0;
    return ShootersAtTheLiving() >= kShooters && Showing(pool, "muzzle_flash") >= 1 && struck;
}

/// The hit numbers that float over enemies.
int NumbersOverEnemies()
{
    return static_cast<int>(std::ranges::count_if(
        game::Puzzle_PoolManager::SharedInstance->pooledObjects, [](const engine::Ref<engine::SceneObject>& copy) {
            if (!copy || !copy->IsActive() || copy->Tag() != "hit_text") {
                return false;
            }
            const auto& over = copy->Get<game::Floater>().objectToFollow;
            return over && over->Find<game::Zombie_actions>() && !copy->Get<engine::Label>().Text().empty();
        }));
}

/// Whether any living member of the squad is so.
bool AnyMember(const std::function<bool(const game::Hero_actions&)>& condition)
{
    return std::ranges::any_of(game::ActionManager::Instance->squadMemberScript, [&](const auto& member) {
        return member && member->Object().IsActive() && condition(*member);
    });
}

/// Makes moves until `isWorthAPicture` holds, and takes it that many seconds later.
void ShootWhen(Player& player, const std::function<bool()>& isWorthAPicture, const std::filesystem::path& file,
               float later = 0)
{
    constexpr int kMostMoves = 12;

    BoardPlayer board(player);
    for (int move = 0; move < kMostMoves && board.PlayTurn();) {
        move = board.Moves();
        for (int frame = 0; frame < kMostFrames && !isWorthAPicture(); ++frame) {
            player.Step();
        }
        if (isWorthAPicture()) {
            player.Wait(later);
            player.Shot(file);
            return;
        }
    }
    throw Failure("no moment for " + file.filename().string());
}

/// The squad's humans all carry the first weapon of that type.
void ArmSquad(game::WeaponType type)
{
    const auto& weapons = game::scenes::WeaponCatalogue();
    const auto weapon = std::ranges::find(weapons, type, &game::scenes::WeaponRecord::type);
    for (const auto& hero : game::Values().playerRoster) {
        if (!hero->IsFamiliar()) {
            hero->weapon = weapon->id;
        }
    }
}

/// Makes moves without calling a skill until the member of that class has his ready and a crowd stands before him,
/// then calls it by a tap on his bar and takes the picture that many seconds later.
void ShootSkill(Player& player, game::ClassType heroClass, const std::filesystem::path& file, float later)
{
    constexpr long kCrowd = 2;

    const auto caster = [heroClass]() -> game::Hero_actions& {
        for (const auto& member : game::ActionManager::Instance->squadMemberScript) {
            if (member && member->classType == static_cast<int>(heroClass)) {
                return *member;
            }
        }
        throw Failure(std::string("no ") + std::string(game::NameOf(heroClass)) + " in the squad");
    };
    const auto isTheMoment = [&caster] {
        const long standing =
            std::ranges::count_if(game::units::LivingEnemies(), [](const game::Zombie_actions* enemy) {
                return enemy->isEntering == game::EnteringType::none;
            });
        return caster().skillReady && standing >= kCrowd &&
               !game::PuzzleManager::Instance->ComboText->Object().IsActive();
    };
    BoardPlayer board(player);
    while (!isTheMoment()) {
        if (!board.AwaitTurn() || caster().isDead) {
            throw Failure("no moment for " + file.filename().string());
        }
        board.MakeBestMove();
    }
    // A member still busy with his last burst or reload keeps his skill for a moment.
    while (caster().skillReady) {
        if (!board.AwaitTurn()) {
            throw Failure("no moment for " + file.filename().string());
        }
        player.TapAt(Player::PixelOf(game::ActionManager::Instance->statBars.at(caster().squadNumber)->Position()));
        player.Wait(kGlance);
    }
    player.Wait(later - kGlance);
    player.Shot(file);
}

/// Plays a short mission until the banner of its last wave has swollen to its full size, and takes it: the words are
/// the longest that a wave's banner shows. It comes up while the squad marches on, between the turns.
void ShootFinalWave(Player& player, const std::filesystem::path& file)
{
    constexpr int kShortMission = 4;
    constexpr int kLastWaveWord = 2;
    constexpr int kSwollenFrames = 30;

    player.StartIn("MissionScene", kShortMission);
    int framesUp = 0;
    bool taken = false;
    player.aroundFrame = [&](const std::function<void()>& frame) {
        frame();
        const auto& banner = game::PuzzleManager::Instance->ComboText;
        const bool isUp =
            banner && banner->Object().IsActive() && banner->Text() == game::Constants::comboWords.Text(kLastWaveWord);
        framesUp = isUp ? framesUp + 1 : 0;
        if (framesUp == kSwollenFrames && !std::exchange(taken, true)) {
            player.Shot(file);
        }
    };
    BoardPlayer board(player);
    while (!taken && board.PlayTurn()) {
    }
    player.aroundFrame = {};
    if (!taken) {
        throw Failure("no moment for " + file.filename().string());
    }
}

} // namespace

std::vector<std::filesystem::path> WriteBattlePictures(const RunOptions& run, const std::filesystem::path& folder)
{
    constexpr int kCrowdedHitNumbers = 2;
    constexpr float kIntoTheBite = 0.25f;
    using enum game::ClassType;
    // When each skill is at work: the berserk's bursts, the disguise put on, the sniper's shot, the healing.
    constexpr std::array<std::pair<game::ClassType, float>, 4> kSkillMoments{
        {{gunner, 0.6f}, {recon, 0.8f}, {sniper, 0.6f}, {medic, 0.9f}}};

    std::vector<std::filesystem::path> files;
    {
        Player player(run);
        ShootFinalWave(player, files.emplace_back(folder / "battle-final-wave.png"));
    }
    {
        Player player(run);
        player.StartIn("MissionScene", kCrowdedMission);
        ShootWhen(
            player, [] { return NumbersOverEnemies() >= kCrowdedHitNumbers; },
            files.emplace_back(folder / "battle-crowd.png"));
    }
    {
        Player player(run);
        player.StartIn("MissionScene", kCrowdedMission);
        ShootWhen(
            player,
            [] {
                return AnyMember([](const game::Hero_actions& member) {
                    return member.IsFamiliar() && member.animator->IsInState("bite");
                });
            },
            files.emplace_back(folder / "battle-familiar.png"), kIntoTheBite);
    }
    for (const auto& [heroClass, later] : kSkillMoments) {
        RunOptions outmatched = run;
        outmatched.squadOf = run.squadOf.value_or(kOutmatchedSquad);
        Player player(outmatched);
        player.StartIn("MissionScene", kCrowdedMission);
        const std::string name = "battle-skill-" + std::string(game::NameOf(heroClass)) + ".png";
        ShootSkill(player, heroClass, files.emplace_back(folder / name), later);
    }
    for (int type = 0; type < static_cast<int>(game::scenes::kWeaponTypeNames.size()); ++type) {
        Player player(run);
        player.StartIn("MissionScene", kCrowdedMission, [type] { ArmSquad(static_cast<game::WeaponType>(type)); });
        const std::string name = std::string("battle-fire-") + game::scenes::kWeaponTypeNames.at(type) + ".png";
        ShootWhen(
            player, [type] { return IsFiringAtTheLiving(static_cast<game::WeaponType>(type)); },
            files.emplace_back(folder / name));
    }
    return files;
}

std::vector<std::filesystem::path> WriteLocationPictures(const RunOptions& run, const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& [location, number] : FirstMissionOfEachLocation()) {
        Player player(run);
        player.StartIn("MissionScene", number);
        BoardPlayer(player).AwaitTurn();
        const std::string name(game::kLocationNames.at(static_cast<int>(location)));
        player.Shot(files.emplace_back(folder / ("location-" + name + ".png")));
    }
    return files;
}

} // namespace playtest
