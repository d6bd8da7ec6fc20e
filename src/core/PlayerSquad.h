#pragma once

#include "core/EquipClass.h"
#include "core/HeroClass.h"
#include "core/SquadHero.h"
#include "engine/platform/Clock.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/text/Font.h"

#include <vector>

namespace game {

class ArmourScript;
class ShootScript;
enum class ArmourType;

inline constexpr int kUniformsPerSet = 8;
/// The upgrade of weapon i is weapon i + kBaseWeaponCount.
inline constexpr int kBaseWeaponCount = 61;
/// What every recruit is issued with.
inline constexpr int kDefaultHead = 34;
inline constexpr int kDefaultBody = 6;
inline constexpr int kDefaultLegs = 0;
inline constexpr int kDefaultWeapon = 24;
/// The entries of `specialBonusSprites`.
inline constexpr int kReviveBadge = 2;
inline constexpr int kOverheatBadge = 3;
inline constexpr int kMedikitBadge = 4;
inline constexpr int kInfectionBadge = 5;

/// The five squad slots, the catalogues of everything a hero can be, wear and carry, and the art that screens share.
/// It loads the roster, makes new heroes and works out what a hero is worth.
class PlayerSquad : public engine::Behaviour {
public:
    static inline engine::Ref<PlayerSquad> Instance;

    /// Never null; a slot is empty while its `inSquad` is negative.
    std::vector<HeroPtr> playerSquad;
    /// The class in each slot, or SquadHero::kNone.
    std::vector<int> squadClasses = std::vector<int>(kSquadSize, SquadHero::kNone);
    /// The Heroes table held rows when it was read.
    bool dataExists = false;
    /// Lets only one squad member be heard at a time.
    bool squadSoundOn = false;

    std::vector<HeroClass> _heroClass;
    std::vector<engine::Template> heroWeapons;
    std::vector<engine::Template> heroHeads;
    std::vector<engine::Template> heroBodies;
    std::vector<engine::Template> heroLegs;
    std::vector<engine::Template> heroEquip;
    std::vector<engine::Template> heroPack;
    std::vector<EquipClass> _equipClass;
    std::vector<PackClass> _packClass;

    // By class.
    std::vector<engine::Color> heroColors;
    std::vector<engine::Sprite> heroSprites;
    std::vector<engine::Sprite> grenadeBonusSprites;
    std::vector<engine::Sprite> mortarBonusSprites;
    std::vector<engine::Sprite> deadTileSprites;
    std::vector<engine::Sprite> specialTileSprites;
    /// By `fatigues` * kUniformsPerSet + `uniform`.
    std::vector<engine::Material> heroSkins;
    /// By `uniform`.
    std::vector<engine::Sprite> humanSprites;
    // By kind.
    std::vector<engine::Material> familiarSkins;
    std::vector<engine::Sprite> familiarSprites;
    /// The badges of the special tiles.
    std::vector<engine::Sprite> specialBonusSprites;
    /// Entry k shows the number k + 1.
    std::vector<engine::Sprite> counterSprites;
    /// By star type.
    std::vector<engine::Sprite> starSprites;
    /// For damage, then for healing and skills.
    std::vector<engine::TextGradient> hitTextColors;

    const ShootScript& Weapon(int id) const;
    const std::vector<engine::Template>& ArmourList(ArmourType slot) const;
    const ArmourScript& Armour(ArmourType slot, int id) const;
    const engine::Material& SkinOf(const SquadHero& hero) const;
    const engine::Sprite& FaceOf(const SquadHero& hero) const;

    /// Appends a hero to the roster. A default one bears its class's name and wears what every recruit is issued with.
    HeroPtr CreateNewHero(int heroClass, int familiarType, int rosterID, bool isDefault, int rank, int inSquad);
    static HeroPtr CreateExistingHero(SquadHero hero);
    /// Heroes who still bear the name of their class take it in the current language. Any other name stays.
    static void TranslateDefaultNames();
    /// Some experience that a hero of that rank could have.
    static int CreateRandomXP(int rank, int heroClass);
    /// The experience at which a hero has outgrown that rank; 0 for rank 0.
    static int RankBound(int rank, int heroClass);

    // Those that take a changeable hero bring its armour sums up to date.
    float GetAttackDmg(SquadHero& hero) const;
    int GetAccuracy(SquadHero& hero) const;
    int GetDexterity(SquadHero& hero) const;
    static float GetConstitution(const SquadHero& hero);
    static int GetSkill(const SquadHero& hero);
    float GetCost(SquadHero& hero) const;
    float GetPower(SquadHero& hero) const;
    /// The accuracy lost to a weapon of that weight.
    static int WeightPenalty(float weight, int strength);
    /// What a hero takes into battle on top of its own health and stamina.
    static int BaseHealth(ClassType type, int familiarKind, int stars);
    static int BaseStamina(ClassType type, int familiarKind);

    static engine::Instant UnixTimeStampToDateTime(double seconds);
    /// The seconds from that instant to now.
    static double ConvertToTimestamp(engine::Instant date);

private:
    void OnCreate() override;
    void OnActivate() override;

    void CreateStartingRoster();
    void Restore(SquadHero stored) const;
    /// A hero with its class's English name and what every recruit is issued with.
    SquadHero IssuedHero(int heroClass, int rosterID, int rank);
    void DrawUniform(SquadHero& hero);
    void DrawGear(SquadHero& hero) const;
    int ArmourSum(const SquadHero& hero, int ArmourScript::* value) const;

    /// The uniforms that nobody has been given since the list was last full.
    std::vector<int> skinList_;
};

inline PlayerSquad& Squad()
{
    return *PlayerSquad::Instance;
}

} // namespace game
