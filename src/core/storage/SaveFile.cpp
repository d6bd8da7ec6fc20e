#include "core/storage/SaveFile.h"

#include "core/Campaign.h"
#include "core/PlayerSquad.h"
#include "core/storage/Payload.h"
#include "core/storage/Tables.h"
#include "engine/platform/Log.h"
#include "heroes/Items.h"

namespace game {

namespace {

void CheckRange(std::string_view what, int value, int lowest, std::ptrdiff_t end)
{
    if (value < lowest || value >= end) {
        throw std::out_of_range(fmt::format("there is no {} {}", what, value));
    }
}

void CheckHero(const SquadHero& hero)
{
    constexpr int kNone = SquadHero::kNone;
    const PlayerSquad& squad = Squad();
    CheckRange("hero class", hero.classType, 0, kHeroClassCount);
    CheckRange("hero model", hero.prefabNum, 0, std::ssize(squad._heroClass.at(hero.classType).templates));
    CheckRange("squad slot", hero.squadMember, kNone, kSquadSize);
    CheckRange("belt", hero.equip, kNone, std::ssize(squad.heroEquip));
    CheckRange("backpack", hero.pack, kNone, std::ssize(squad.heroPack));

    // Only a familiar may go without these.
    const int lowest = hero.IsFamiliar() ? kNone : 0;
    CheckRange("helmet", hero.head, lowest, std::ssize(squad.heroHeads));
    CheckRange("vest", hero.body, lowest, std::ssize(squad.heroBodies));
    CheckRange("leggings", hero.legs, lowest, std::ssize(squad.heroLegs));
    CheckRange("weapon", hero.weapon, lowest, std::ssize(squad.heroWeapons));
    CheckRange("uniform", hero.uniform, lowest, kUniformsPerSet);
    CheckRange("set of uniforms", hero.fatigues, lowest, std::ssize(squad.heroSkins) / kUniformsPerSet);
}

void CheckStats(const SGroup& stats)
{
    // Winning the last mission may step one past the end of the campaign.
    CheckRange("province", stats.p6, 1, kProvinceCount + 2);
    CheckRange("mission", stats.p7, 1, kLastMission + 2);
    for (const int item : stats.p19) {
        CheckRange("equipment item", item, kUnusableSlot, std::ssize(Squad()._equipClass));
    }
    for (const int item : stats.p20) {
        CheckRange("pack item", item, kUnusableSlot, std::ssize(Squad()._packClass));
    }
}

} // namespace

void CheckSaveFile()
{
    ReadSave([] {
        const DataBank::SqliteHelper file;
        file.CheckIntegrity();
        for (const DataBank::Row& row : file.getAllData(DataBank::RosterHeroDb::TABLE_NAME)) {
            CheckHero(DecodeHero(row.id, row.payload));
        }
        for (const DataBank::Row& row : file.getAllData(DataBank::StatsDb::TABLE_NAME)) {
            CheckStats(DecodeStats(row.payload));
        }
        for (const DataBank::Row& row : file.getAllData(DataBank::GoalsDb::TABLE_NAME)) {
            DecodeGoals(row.payload);
        }
    });
}

void ReadSave(const std::function<void()>& read)
{
    try {
        read();
    } catch (const std::exception& error) {
        throw engine::FatalError(fmt::format("The saved game {} cannot be read: {}.\nIt has been left as it is. "
                                             "Restore it from a backup, or move it away to start a new game.",
                                             DataBank::SqliteHelper::File().string(), error.what()));
    }
}

bool WriteSave(const std::function<void()>& write)
{
    try {
        write();
        return true;
    } catch (const std::exception& error) {
        engine::LogError("cannot write {}: {}", DataBank::SqliteHelper::File().string(), error.what());
        return false;
    }
}

} // namespace game
