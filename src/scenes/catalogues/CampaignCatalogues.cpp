/*
 * Reads the goals, the locations, the map and the values of a new game from YAML files and checks
 * them against the counts and limits that the rules use. Each public function reads its file on
 * the first call, keeps the result in a static and returns the same object from then on. If a read
 * throws, the static stays unset and the next call tries again. New-game values also depend on the
 * armour catalogue, which is fetched on the way.
 */
#include "core/Campaign.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "scenes/catalogues/Catalogues.h"
#include "scenes/catalogues/Reading.h"

#include <array>

namespace game::scenes {

namespace {

using engine::Yaml;

// The position of a name stands for the GoalTypes value, so the order must follow that enum.
constexpr std::array kGoalTypeNames{"rank",        "region",       "build",         "scavenge",  "kills",
                                    "victory",     "any",          "heroRevive",    "heroTrain", "heroLevelup",
                                    "heroPromote", "criticalHits", "specialMission"};

/// How many goals of that kind the rules can measure; nothing where there is no limit.
std::optional<std::size_t> GoalCount(GoalTypes type)
{
    switch (type) {
    case GoalTypes::rank:
        // One goal fewer than there are rank names: ten names would allow nine goals.
        return Constants::rankName.at(0).size() - 1;
    case GoalTypes::region:
        return kProvinceCount;
    case GoalTypes::build:
        return kBuildingCount;
    case GoalTypes::specialMission:
        return kIslandCount;
    case GoalTypes::kills:
    case GoalTypes::victory:
    case GoalTypes::criticalHits:
        return std::nullopt;
    default:
        // Every kind not listed above has exactly one goal.
        return 1;
    }
}

GoalClass ReadGoalList(const Yaml& entry, GoalTypes type)
{
    entry.AllowOnly({"type", "tab", "line", "goals"});
    // The file names the type only as a check: the place in the file decides it, and an entry out
    // of order is refused.
    Require(OneOf<GoalTypes>(kGoalTypeNames, entry["type"]) == type, entry, "the lists have a fixed order");
    GoalClass list{type, Between(0, kGoalTabCount - 1, entry["tab"])};
    // Where there is no limit, the list's own length is the expected count, so any number of goals
    // passes.
    for (const Yaml& goal : Exactly(GoalCount(type).value_or(entry["goals"].Items().size()), entry["goals"])) {
        goal.AllowOnly({"line", "target", "gold"});
        const float target = goal.Get("target", 1.0f);
        // Only rank targets must rise from goal to goal: 2 followed by 2 is refused. Targets of
        // other kinds need only be above 0, and a missing one counts as 1.
        const bool mustRise = type == GoalTypes::rank && !list.goals.empty();
        Require(target > (mustRise ? list.goals.back().goalQuantity : 0), goal, "the target is too low");
        // A goal without its own line takes the one of its list. The ID is the size before the
        // goal is added, so IDs run from 0 and equal the index.
        list.goals.push_back({.goalNameNum = Line{(goal.Has("line") ? goal : entry).Get<int>("line")},
                              .goalID = static_cast<int>(list.goals.size()),
                              .goalQuantity = target,
                              .goalReward = Between(1, 999, goal["gold"])});
    }
    return list;
}

std::vector<GoalClass> ReadGoals()
{
    const Yaml file = Yaml::Load("catalogues/goals.yaml");
    std::vector<GoalClass> lists;
    for (const Yaml& entry : Exactly(kGoalLists.size(), file)) {
        // The number of lists read so far is the index of the current entry, which picks the type
        // expected at that place.
        lists.push_back(ReadGoalList(entry, kGoalLists.at(lists.size())));
    }
    return lists;
}

/// `calls` maps a call to its number of takes: the beach's {gull: 2} names calls/beach_gull_1 and calls/beach_gull_2.
std::vector<engine::AudioClip> ReadCalls(const std::string& location, const Yaml& calls)
{
    constexpr int kMostTakes = 20;
    std::vector<engine::AudioClip> clips;
    for (const Yaml& call : calls.Items()) {
        for (int take = 1, takes = Between(1, kMostTakes, call); take <= takes; ++take) {
            clips.emplace_back("calls/" + location + "_" + call.Key() + "_" + std::to_string(take));
        }
    }
    return clips;
}

std::vector<GameLocations> ReadLocations()
{
    const Yaml file = Yaml::Load("catalogues/locations.yaml");
    std::vector<GameLocations> locations;
    // The file must hold one entry for each location name in Constants, so a location added there
    // needs an entry here too.
    for (const Yaml& entry : Exactly(Constants::locationTypeName.at(0).size(), file)) {
        entry.AllowOnly({"name", "ground", "ambience", "calls", "checker", "spores"});
        const std::vector<Yaml>& checker = Exactly(2, entry["checker"]);
        const auto name = entry.Get<std::string>("name");
        locations.push_back({name, engine::Material(entry.Get<std::string>("ground")),
                             engine::AudioClip(entry.Get<std::string>("ambience")), ReadCalls(name, entry["calls"]),
                             checker.front().As<engine::Color>(), checker.back().As<engine::Color>(),
                             entry.Get("spores", false)});
    }
    return locations;
}

/// Every province holds as many spots as it has missions, so that each mission has a button on the map.
MapPlaces ReadMap()
{
    const Yaml file = Yaml::Load("catalogues/map.yaml");
    file.AllowOnly({"provinces", "islands"});
    MapPlaces places;
    for (const Yaml& entry : Exactly(kProvinceCount, file["provinces"])) {
        entry.AllowOnly({"centre", "size", "heart", "missions"});
        // Provinces count from 1, and the number is taken before the new one is added.
        const int province = static_cast<int>(places.provinces.size()) + 1;
        // The count is the difference between two last missions. If provinces 1 and 2 ended at
        // missions 10 and 22, the second would need 12 spots. Province 1 has none before it, so 0
        // is subtracted.
        const int missions =
            LastMissionOfProvince(province) - (province == 1 ? 0 : LastMissionOfProvince(province - 1));
        const auto size = entry.Get<engine::Vec2>("size");
        Require(size.x > 0 && size.y > 0, entry["size"], "a province's shape must have a size");
        // The list of missions starts empty and is filled through back() below, so the province
        // must be added before its spots are read.
        places.provinces.push_back({entry.Get<engine::Vec2>("centre"), size, entry.Get<engine::Vec2>("heart"), {}});
        for (const Yaml& spot : Exactly(static_cast<std::size_t>(missions), entry["missions"])) {
            places.provinces.back().missions.push_back(spot.As<engine::Vec2>());
        }
    }
    for (const Yaml& spot : Exactly(kIslandCount, file["islands"])) {
        places.islands.push_back(spot.As<engine::Vec2>());
    }
    return places;
}

NewGameRecord ReadNewGame()
{
    const Yaml file = Yaml::Load("catalogues/new_game.yaml");
    file.AllowOnly({"gold", "resources", "energy", "baseXP", "belt"});
    // The belt is an index into this catalogue, so its size sets the upper limit: with four belts,
    // 0 to 3 are allowed. The call also means that the armour file is read before these values are
    // complete.
    const auto belts = static_cast<int>(ArmourCatalogue(ArmourType::equip).size());
    // The values are matched by position, so their order must follow the fields of NewGameRecord.
    return {Between(0, 9999, file["gold"]), Between(0, 4000, file["resources"]), Between(2.0f, 24.0f, file["energy"]),
            Between(1, 10000, file["baseXP"]), Between(0, belts - 1, file["belt"])};
}

} // namespace

const std::vector<GoalClass>& GoalCatalogue()
{
    static const auto goals = ReadGoals();
    return goals;
}

const std::vector<GameLocations>& LocationCatalogue()
{
    static const auto locations = ReadLocations();
    return locations;
}

const MapPlaces& MapCatalogue()
{
    static const MapPlaces places = ReadMap();
    return places;
}

const NewGameRecord& NewGame()
{
    static const NewGameRecord start = ReadNewGame();
    return start;
}

} // namespace game::scenes
