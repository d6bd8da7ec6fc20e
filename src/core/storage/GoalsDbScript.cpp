/*
 * Moves goal progress between memory and its database row, encoded as a payload. Fetching replaces
 * the list and marks that goals exist once a row decodes; adding writes under the single fixed
 * key.
 */
#include "core/storage/GoalsDbScript.h"

#include "core/DefaultGameValues.h"
#include "core/storage/Payload.h"
#include "core/storage/SaveFile.h"
#include "core/storage/Tables.h"

namespace game {

void GoalsDbScript::FetchGoalsData()
{
    // Cleared before the check, so without a save the list is empty rather than stale.
    goalsDatabaseList.clear();
    if (!SaveExists()) {
        return;
    }
    ReadSave([this] {
        for (const DataBank::Row& row : DataBank::GoalsDb().getAllData()) {
            goalsDatabaseList.push_back(DecodeGoals(row.payload));
            Values().goalsExists = true;
        }
    });
}

void GoalsDbScript::AddGoalsData(const GGroup& goals)
{
    WriteSave([&goals] { DataBank::GoalsDb().AddData({DataBank::kOnlyKey, EncodePayload(goals)}); },
              [](bool stored) {
                  if (!stored) {
                      Values().goalsChanges = true;
                  }
              });
    Values().goalsDataSaving = false;
}

} // namespace game
