/*
 * Loads the Stats rows into a list, filling absent members from `start`, and writes the record
 * back through a save point.
 */
#include "core/storage/StatsDbScript.h"

#include "core/DefaultGameValues.h"
#include "core/storage/Payload.h"
#include "core/storage/SaveFile.h"
#include "core/storage/Tables.h"

namespace game {

void StatsDbScript::FetchStatsData(const SGroup& start)
{
    statsDatabaseList.clear();
    if (!SaveExists()) {
        return;
    }
    ReadSave([this, &start] {
        for (const DataBank::Row& row : DataBank::StatsDb().getAllData()) {
            statsDatabaseList.push_back(DecodeStats(row.payload, start));
            Values().statsExists = true;
        }
    });
}

void StatsDbScript::AddStatsData(const SGroup& stats)
{
    // The write runs before WriteSave returns, so it may borrow `stats`; the outcome may come
    // later, when an enclosing save point ends, so its callback captures nothing.
    WriteSave([&stats] { DataBank::StatsDb().AddData({DataBank::kOnlyKey, EncodePayload(stats)}); },
              [](bool stored) {
                  if (!stored) {
                      Values().statsChanges = true;
                  }
              });
    Values().statsDataSaving = false;
}

} // namespace game
