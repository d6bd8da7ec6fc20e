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
    ReadSave([this] {
        for (const DataBank::Row& row : DataBank::RosterHeroDb().getAllData()) {
            rosterDatabaseList.push_back(DecodeHero(row.id, row.payload));
            Squad().dataExists = true;
        }
    });
}

void RosterDbHeroScript::AddRosterData(const std::vector<HeroPtr>& heroes)
{
    WriteBatch(Write::Add, heroes);
}

void RosterDbHeroScript::UpdateRosterData(const std::vector<HeroPtr>& heroes)
{
    WriteBatch(Write::Update, heroes);
    if (HasUnwrittenRows()) {
        std::ranges::for_each(heroes, &SquadHero::MarkChanged);
    }
}

void RosterDbHeroScript::DeleteRosterData(const std::vector<HeroPtr>& heroes)
{
    WriteBatch(Write::Delete, heroes);
}

void RosterDbHeroScript::AddRosterData_old()
{
    const bool wasSaving = Values().heroesDataSaving;
    AddRosterData(Values().playerRoster);
    Values().heroesDataSaving = wasSaving;
}

void RosterDbHeroScript::WriteBatch(Write write, const std::vector<HeroPtr>& heroes)
{
    for (const HeroPtr& hero : heroes) {
        unwritten_.emplace_back(write, hero);
    }
    WriteSave([this] {
        DataBank::RosterHeroDb table;
        for (; !unwritten_.empty(); unwritten_.erase(unwritten_.begin())) {
            const auto& [kind, hero] = unwritten_.front();
            const DataBank::Row row{std::to_string(hero->rosterID), EncodePayload(*hero)};
            if (kind == Write::Add) {
                table.AddData(row);
            } else if (kind == Write::Update) {
                table.UpdateData(row);
            } else {
                table.DeleteData(row);
            }
        }
    });
    Values().heroesDataSaving = false;
}

} // namespace game
