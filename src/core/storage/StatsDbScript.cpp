#include "core/storage/StatsDbScript.h"

#include "core/DefaultGameValues.h"
#include "core/storage/Payload.h"
#include "core/storage/SaveFile.h"
#include "core/storage/Tables.h"

namespace game {

void StatsDbScript::FetchStatsData()
{
    statsDatabaseList.clear();
    ReadSave([this] {
        for (const DataBank::Row& row : DataBank::StatsDb().getAllData()) {
            statsDatabaseList.push_back(DecodeStats(row.payload));
            Values().statsExists = true;
        }
    });
}

void StatsDbScript::AddStatsData(const SGroup& stats)
{
    if (!WriteSave([&stats] { DataBank::StatsDb().AddData({DataBank::kOnlyKey, EncodePayload(stats)}); })) {
        Values().statsChanges = true;
    }
    Values().statsDataSaving = false;
}

} // namespace game
