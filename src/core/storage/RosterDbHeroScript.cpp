/*
 * Loads the heroes of the save into a list and queues hero rows for writing. Each batch adds its
 * heroes to one queue, then hands the whole queue, in order, to a save point. The queue empties
 * once that point is stored, so after a failure the next batch runs the old rows first.
 */
#include "core/storage/RosterDbHeroScript.h"

#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/storage/Payload.h"
#include "core/storage/SaveFile.h"
#include "core/storage/Tables.h"

#include <algorithm>

namespace game {

void RosterDbHeroScript::FetchRosterData()
{
    rosterDatabaseList.clear();
    if (!SaveExists()) {
        return;
    }
    ReadSave([this] {
        for (const DataBank::Row& row : DataBank::RosterHeroDb().getAllData()) {
            rosterDatabaseList.push_back(DecodeHero(row.id, row.payload));
            Squad().dataExists = true;
        }
    });
}

void RosterDbHeroScript::AddRosterData(const std::vector<HeroPtr>& heroes)
{
    WriteBatch(&DataBank::TableDb::AddData, heroes);
}

void RosterDbHeroScript::UpdateRosterData(const std::vector<HeroPtr>& heroes)
{
    // `failed` may run after this call has returned, when an enclosing save point ends, so it
    // holds its own copy of the list.
    WriteBatch(&DataBank::TableDb::UpdateData, heroes,
               [heroes] { std::ranges::for_each(heroes, &SquadHero::MarkChanged); });
}

void RosterDbHeroScript::DeleteRosterData(const std::vector<HeroPtr>& heroes)
{
    WriteBatch(&DataBank::TableDb::DeleteData, heroes);
}

void RosterDbHeroScript::AddRosterData_old()
{
    // WriteBatch clears the flag, so the earlier value is put back afterwards.
    const bool wasSaving = Values().heroesDataSaving;
    AddRosterData(Values().playerRoster);
    Values().heroesDataSaving = wasSaving;
}

void RosterDbHeroScript::WriteBatch(Write write, const std::vector<HeroPtr>& heroes,
                                    const std::function<void()>& failed)
{
    for (const HeroPtr& hero : heroes) {
        unwritten_.emplace_back(write, hero);
    }
    WriteSave([this] { WriteUnwrittenRows(); },
              [this, failed](bool stored) {
                  if (stored) {
                      unwritten_.clear();
                  } else {
                      failed();
                  }
              });
    Values().heroesDataSaving = false;
}

void RosterDbHeroScript::WriteUnwrittenRows() const
{
    DataBank::RosterHeroDb table;
    // The payload is made here, not on queuing, so a retry writes the hero as it stands then.
    for (const auto& [write, hero] : unwritten_) {
        (table.*write)({std::to_string(hero->rosterID), EncodePayload(*hero)});
    }
}

} // namespace game
