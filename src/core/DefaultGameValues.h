#pragma once

#include "core/Campaign.h"
#include "core/LanguageType.h"
#include "core/SquadHero.h"
#include "core/storage/GGroup.h"
#include "core/storage/SGroup.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "heroes/Items.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class TextField;
class Label;
} // namespace engine

namespace game {

class ActionManager;
class Base;
class GameGoals;
class GameMissions;
class GoalsDbScript;
class Map;
class MissionWaves;
class Profile;
class RosterDbHeroScript;
class SceneFader;
class SquadSetup;
class StatsDbScript;
enum class ArmourType;

/// The state of a timed feature: the recruits or the daily bonus.
enum class ActiveState { inactive, ready, active };

inline constexpr int kEventPopUpCount = 12;
inline constexpr int kEnemyUnlockCount = 10;
/// The codes of the weapon and armour stocks. A positive one means owned, but not looked at yet.
inline constexpr int kNotOwned = 0;
inline constexpr int kOwned = -1;
inline constexpr int kOwnedWithUpgrade = -2;
/// The entries of `buildingUpgraded`.
inline constexpr int kTents = 0;
inline constexpr int kMedBay = 1;
inline constexpr int kAmmoBay = 2;
inline constexpr int kBuildingCount = 3;
/// The entries of `bonusActive`.
inline constexpr int kEnergyBonus = 0;
inline constexpr int kSquadCostBonus = 1;
inline constexpr int kMedBayBonus = 2;
inline constexpr int kDailyBonusCount = 3;

/// Everything that outlives a scene: the player's progress, stock and options, and what one screen hands to the next.
/// Its first frame loads the save; from then on whoever changes something sets the matching dirty flag.
class DefaultGameValues : public engine::Behaviour {
public:
    static inline engine::Ref<DefaultGameValues> Instance;

    // The player.
    std::string playerName;
    int playerSkin = 0;
    int playerLevel = 1;
    int baseXP = 1;
    int playerXP = 0;
    int currentLevelXP = 0;
    int nextLevelXP = 0;
    int gold = 0;
    int resources = 0;
    float energy = 0;
    std::vector<HeroPtr> playerRoster;
    std::vector<int> buildingUpgraded{1, 1, 1};

    // The limits, which SetMaxValues works out.
    int goldMax = 0;
    int resourcesMax = 0;
    int energyMax = 0;
    int squadCostMax = 0;
    /// Minutes in the med bay.
    int recoveryTime = 0;
    int rosterMax = 0;

    // The campaign.
    int missionReached = 1;
    int provinceReached = 1;
    int countryReached = 0;
    int currentMission = 1;
    int currentProvinceNum = 1;
    std::string currentProvince = "TAI";
    int currentCountryNum = 1;
    /// By island: 1 once it is won.
    std::vector<int> specialMissions = std::vector<int>(kIslandCount);
    /// By pop-up: 1 once it was shown.
    std::vector<int> eventPopUps = std::vector<int>(kEventPopUpCount);
    std::vector<int> enemyUnlocked = std::vector<int>(kEnemyUnlockCount);
    std::vector<int> specialTilesUnlocked{0};

    // The records.
    int missionsAttempted = 0;
    int missionsCompleted = 0;
    int enemyKills = 0;
    int criticalHits = 0;
    int recruitDNFs = 0;
    int highestCombo = 0;
    int highestMatch = 0;
    /// By goal list, then by goal: kGoalOpen, kGoalReached or kGoalCollected.
    std::array<std::vector<int>, kGoalListCount> goalStats;

    // The stock: a code for each base weapon and piece of armour, a count for each item.
    std::vector<int> weaponsQty;
    std::vector<int> headsQty;
    std::vector<int> bodiesQty;
    std::vector<int> legsQty;
    std::vector<int> equipQty;
    std::vector<int> packQty;
    std::vector<int> eiQty;
    std::vector<int> piQty;
    /// The item in each of the squad's slots, or kEmptySlot, or kUnusableSlot when nobody carries it.
    std::vector<int> eiSlots = std::vector<int>(kSquadSize, kEmptySlot);
    std::vector<int> piSlots = std::vector<int>(kSquadSize, kEmptySlot);

    // The clocks. The texts are time stamps.
    std::string energyLastUpdate;
    std::string recruitLastUpdate;
    std::string dailyBonusLastUpdate;
    std::string playedLastUpdate;
    std::string playedLastFromDB;
    bool newRecruitsReady = false;
    int newRecruitsLeft = 0;
    ActiveState recruitsState = ActiveState::inactive;
    bool newDailyBonusReady = false;
    ActiveState dailyBonusState = ActiveState::inactive;
    std::vector<int> bonusActive = std::vector<int>(kDailyBonusCount);
    int consecutiveDays = 0;

    // The options.
    float version = 1.4f;
    float gameSpeed = 1;
    float gameVolume = 1;
    float gameAmbience = 1;
    float gameMusic = 1;
    float gameScenery = 2;
    int gameShadows = 1;
    int gameWeather = 1;
    int gameTutorials = 1;
    int currentTutorial = 0;
    int invNotice = 1;
    /// A LanguageType once start-up has run.
    int gameLanguage = kNoLanguage;
    /// False until the player has confirmed a language; so long, none is stored.
    bool languageConfirmed = false;
    /// Leaves the cliffs out and the props unscattered.
    bool playertesting = false;

    // The mission at hand.
    bool selectedMission = false;
    bool selectedNext = false;
    bool enteringMission = false;
    bool missionSuccess = false;
    bool inLab = false;
    bool UsingSkill = false;
    int currentWave = 0;
    int squadCost = 0;
    int reviveCost = 0;
    int missionXP = 0;
    int missionEnemies = 0;
    int missionResources = 0;
    /// -1 for none.
    int missionGold = -1;
    std::vector<int> missionRecruits;
    std::vector<int> missionHeadArmour;
    std::vector<int> missionBodyArmour;
    std::vector<int> missionLegsArmour;
    std::vector<int> missionEquip;
    std::vector<int> missionPack;
    std::vector<int> missionWeapon;

    // What the last scavenging found.
    int scavengeResources = 0;
    int scavengeHighest = 0;
    std::vector<int> scavengeRecruits;
    std::vector<int> scavengeHeadArmour;
    std::vector<int> scavengeBodyArmour;
    std::vector<int> scavengeLegsArmour;
    std::vector<int> scavengeEquip;
    std::vector<int> scavengePack;
    std::vector<int> scavengeWeapon;
    std::vector<int> scavengeEquipItem;
    std::vector<int> scavengePackItem;

    // Saving: what has changed, and which tables are being written.
    bool prefsChanges = false;
    bool statsChanges = false;
    bool heroesChanges = false;
    bool goalsChanges = false;
    bool statsDataSaving = false;
    bool goalsDataSaving = false;
    bool heroesDataSaving = false;
    bool statsExists = false;
    bool goalsExists = false;
    std::vector<HeroPtr> deleteHeroesList;
    std::vector<HeroPtr> addHeroesList;
    engine::Ref<RosterDbHeroScript> rosterdbHeroScript;
    engine::Ref<StatsDbScript> statsdbScript;
    engine::Ref<GoalsDbScript> goalsdbScript;

    // The behaviours that are kept with this one.
    engine::Ref<GameMissions> gameMissions;
    engine::Ref<MissionWaves> missionWavesThailand;
    engine::Ref<MissionWaves> missionWavesCambodia;
    engine::Ref<MissionWaves> missionWavesLaos;
    engine::Ref<MissionWaves> missionWavesVietnam;
    engine::Ref<GameGoals> gameGoals;

    // The open scene registers what it has.
    engine::Ref<Base> baseScript;
    engine::Ref<Map> mapScript;
    engine::Ref<SquadSetup> squadSetupScript;
    engine::Ref<ActionManager> actionManagerScript;
    engine::Ref<Profile> profileScript;
    engine::Ref<engine::SceneObject> sceneGoalPopUp;
    engine::Ref<SceneFader> sceneSceneFader;
    /// The name of the scene that was left last.
    std::string goBack;

    std::vector<std::string> textLine;
    float missionFontSize = 1;
    /// 3 is the retry button after a loss, 4 after a win.
    std::vector<engine::Sprite> backButtonSprites;
    engine::Ref<engine::AudioSource> gameMusicSource;
    std::vector<engine::AudioClip> musicClips;
    /// The game's id at the video service.
    std::string gameId;
    bool isConnected = true;

    bool HasStarted() const { return startedUp_; }
    bool InTutorial() const { return gameTutorials == 1; }
    /// English while none is chosen.
    LanguageType Language() const;
    std::vector<int>& ArmourQty(ArmourType slot);
    /// Null when the roster has no such hero.
    HeroPtr FindHero(int rosterID) const;

    /// Works out the limits from the level as it is, and then the level.
    void SetMaxValues();
    void UpdatePlayerLevel();
    void InitVolumes() const;
    void UpdateGoalDetails() const;
    static std::string FirstLetterToUpper(const std::string& text);

    static std::vector<std::string> GetLanguageFromResourceData(LanguageType language);
    /// Loads the language's lines, renames the goals and refreshes every caption that is showing.
    void ApplyLanguage(LanguageType language);
    void TextUpDate(engine::Label& label, bool outline, bool isTitle) const;
    void InputFieldUpDate(engine::TextField& field, bool outline, bool isTitle) const;

    // A write that fails is logged and sets its dirty flag, so that the next scene change tries again.
    void SetPlayerPreferences();
    void SetPlayerData();
    void SetGoalData();
    /// Writes the heroes that are marked as changed.
    void SaveMarkedHeroes();
    /// For when the program ends or goes to the background. It writes nothing before a language is confirmed.
    void SaveEverything();
    /// Every row, for the save point that creates the file.
    void WriteFirstRows();
    /// The Stats row of the game as it stands.
    SGroup StatsRecord() const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void LoadGoals();
    void LoadPreferences();
    void LoadStats();
    void GetPlayerPreferences();
    void GetPlayerData();
    void GetGoalData();
    void FindPlaceInCampaign();
    void UpdateNextXP();

    bool startedUp_ = false;
    // The working values of the level curve.
    int currentXP_ = 0;
    int diffXP_ = 0;
    int levelChange_ = 0;
};

inline DefaultGameValues& Values()
{
    return *DefaultGameValues::Instance;
}

} // namespace game
