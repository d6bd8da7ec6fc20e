/*
 * Checks, reads and writes the saved game. Reading turns a standard exception into a FatalError,
 * while a failed write is noted at the save point and handed to callbacks. WriteSave goes through
 * AtOneSavePoint, which joins the open point or starts one in a single static slot. The first
 * write opens the file; the outermost call commits, closes the file and then tells the callbacks.
 */
#include "core/storage/SaveFile.h"

#include "core/Campaign.h"
#include "core/PlayerSquad.h"
#include "core/storage/Payload.h"
#include "core/storage/SaveHealth.h"
#include "core/storage/Tables.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "heroes/Items.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <cerrno>
#include <optional>

namespace game {

namespace {

// `end` is exclusive, so sizes pass as they are: with lowest 0 and 3 entries, 2 passes and 3
// throws.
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
    // The class must be checked first, as it picks the list of templates that bounds the model.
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
    // Skins are counted in sets of kUniformsPerSet, so the division gives the whole sets: 12 skins
    // in sets of 4 would allow 0 to 2.
    CheckRange("set of uniforms", hero.fatigues, lowest, std::ssize(squad.heroSkins) / kUniformsPerSet);
}

engine::FatalError Unreadable(const std::exception& error)
{
    return engine::FatalError(fmt::format("The saved game {} cannot be read: {}.\nIt has been left as it is. "
                                          "Restore it from a backup, or move it away to start a new game.",
                                          DataBank::SqliteHelper::File().string(), error.what()));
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

/// The save point that is open. Its connection opens with the first write, so that one which writes nothing leaves
/// the disk alone.
struct OpenSavePoint {
    std::optional<DataBank::SavePointConnection> file;
    std::vector<std::function<void(bool)>> settled;
    SaveTrouble trouble = SaveTrouble::none;
    bool failed = false;
};

std::optional<OpenSavePoint>& Open()
{
    static std::optional<OpenSavePoint> open;
    return open;
}

void Fail(OpenSavePoint& point, const std::exception& error)
{
    engine::LogError("cannot write {}: {}", DataBank::SqliteHelper::File().string(), error.what());
    // The first failure decides the trouble; later ones are only logged. The system's code has to
    // be read while the connection is still there; with no connection to ask, that of the last
    // failed opening is used.
    if (!point.failed) {
        point.failed = true;
        point.trouble =
            TroubleOf(error, point.file ? point.file->SystemError() : DataBank::SavePointConnection::OpenError());
    }
}

/// A file that the save point creates gets every row at once: a file without one of them is damage.
void OpenFile(OpenSavePoint& point)
{
    // The file is in place before the first rows go out, so a WriteSave made by them joins this
    // point and does not open it again.
    point.file.emplace();
    if (point.file->Created()) {
        engine::Service<FirstRows>().write();
    }
}

} // namespace

bool SaveExists()
{
    std::error_code ignored;
    // The link itself is looked at, so one whose target is missing counts as a save and is not
    // taken for a new game.
    return std::filesystem::exists(std::filesystem::symlink_status(DataBank::SqliteHelper::File(), ignored));
}

void CheckSaveFile()
{
    if (!SaveExists()) {
        return;
    }
    ReadSave([] {
        const DataBank::SqliteHelper file;
        file.CheckIntegrity();
        const auto rows = [&file](const char* table) {
            std::vector<DataBank::Row> rows = file.getAllData(table);
            // The string_view makes this a comparison of text, not of pointers.
            if (rows.empty() && table != std::string_view(DataBank::GoalsDb::TABLE_NAME)) {
                throw std::runtime_error(fmt::format("the table {} has no row", table));
            }
            return rows;
        };
        for (const DataBank::Row& row : rows(DataBank::RosterHeroDb::TABLE_NAME)) {
            CheckHero(DecodeHero(row.id, row.payload));
        }
        for (const DataBank::Row& row : rows(DataBank::StatsDb::TABLE_NAME)) {
            CheckStats(DecodeStats(row.payload));
        }
        for (const DataBank::Row& row : rows(DataBank::GoalsDb::TABLE_NAME)) {
            DecodeGoals(row.payload);
        }
    });
}

void ReadSave(const std::function<void()>& read)
{
    try {
        read();
    } catch (const SQLite::Exception& error) {
        // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, becomes 5, which is
        // SQLITE_BUSY. A file in use is not damage, so it gets its own message.
        const int code = error.getErrorCode() & 0xff;
        if (code != SQLITE_BUSY && code != SQLITE_LOCKED) {
            throw Unreadable(error);
        }
        throw engine::FatalError(fmt::format("The saved game {} is in use by another program.\nClose that program, "
                                             "or wait until it has finished, and start the game again.",
                                             DataBank::SqliteHelper::File().string()));
    } catch (const std::exception& error) {
        throw Unreadable(error);
    }
}

void AtOneSavePoint(const std::function<void()>& writes)
{
    if (Open()) {
        writes();
        return;
    }
    OpenSavePoint& point = Open().emplace();
    try {
        writes();
        if (point.file && !point.failed) {
            point.file->Commit();
        }
    } catch (const std::exception& error) {
        Fail(point, error);
    } catch (...) {
        // Anything else passes through: emptying the slot rolls back what was written, and no
        // callback runs.
        Open().reset();
        throw;
    }
    point.file.reset();
    // `point` lives in the slot, so what is still needed is taken out before the reset. The slot
    // must be empty before the callbacks run, or a save made by one of them would join a point
    // that has ended.
    const std::vector<std::function<void(bool)>> settled = std::move(point.settled);
    const bool stored = !point.failed;
    const SaveTrouble trouble = point.trouble;
    Open().reset();
    // A point without a WriteSave proves nothing about the disk, so the last report stands.
    if (!settled.empty()) {
        engine::Service<SaveHealth>().Report(SaveHealth::Store::database, trouble);
    }
    for (const auto& settle : settled) {
        settle(stored);
    }
}

void WriteSave(const std::function<void()>& write, const std::function<void(bool stored)>& settled)
{
    AtOneSavePoint([&write, &settled] {
        OpenSavePoint& point = *Open();
        // Queued before the write is tried, so the caller hears of the outcome even if this point
        // has already failed.
        point.settled.push_back(settled);
        if (point.failed) {
            return;
        }
        try {
            if (!point.file) {
                OpenFile(point);
            }
            write();
        } catch (const std::exception& error) {
            Fail(point, error);
        }
    });
}

} // namespace game
