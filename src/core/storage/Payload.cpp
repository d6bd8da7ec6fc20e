#include "core/storage/Payload.h"

#include "core/storage/StoredNumber.h"
#include "engine/platform/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace game {

namespace {

/// Keeps the members in the order written, and prints floats as briefly as they can be read back.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
using ModelRef = engine::Ref<engine::SceneObject>;

void ForEachField(SquadHero& hero, const auto& visit)
{
    visit("inSquad", hero.inSquad);
    visit("squadMember", hero.squadMember);
    visit("classType", hero.classType);
    visit("heroName", hero.heroName);
    visit("className", hero.className);
    visit("prefab", hero.prefab);
    visit("prefabNum", hero.prefabNum);
    visit("head", hero.head);
    visit("body", hero.body);
    visit("legs", hero.legs);
    visit("equip", hero.equip);
    visit("pack", hero.pack);
    visit("weapon", hero.weapon);
    visit("xp", hero.xp);
    visit("rank", hero.rank);
    visit("health", hero.health);
    visit("stamina", hero.stamina);
    visit("accuracy", hero.accuracy);
    visit("dexterity", hero.dexterity);
    visit("strength", hero.strength);
    visit("tall", hero.tall);
    visit("willpower", hero.willpower);
    visit("skill", hero.skill);
    visit("uniform", hero.uniform);
    visit("armourAcc", hero.armourAcc);
    visit("armourDex", hero.armourDex);
    visit("medBay", hero.medBay);
    visit("rosterID", hero.rosterID);
    visit("missions", hero.missions);
    visit("stars", hero.stars);
    visit("fatigues", hero.fatigues);
}

void ForEachField(SGroup& stats, const auto& visit)
{
    visit("p1", stats.p1);
    visit("p2", stats.p2);
    visit("p3", stats.p3);
    visit("p4", stats.p4);
    visit("p5", stats.p5);
    visit("p6", stats.p6);
    visit("p7", stats.p7);
    visit("p8", stats.p8);
    visit("p9", stats.p9);
    visit("p10", stats.p10);
    visit("p11", stats.p11);
    visit("p12", stats.p12);
    visit("p13", stats.p13);
    visit("p14", stats.p14);
    visit("p15", stats.p15);
    visit("p16", stats.p16);
    visit("p17", stats.p17);
    visit("p18", stats.p18);
    visit("p19", stats.p19);
    visit("p20", stats.p20);
    visit("p21", stats.p21);
    visit("p22", stats.p22);
    visit("p23", stats.p23);
    visit("p24", stats.p24);
    visit("p25", stats.p25);
    visit("p26", stats.p26);
    visit("p27", stats.p27);
    visit("p28", stats.p28);
    visit("p29", stats.p29);
    visit("p30", stats.p30);
}

void ForEachField(GGroup& goals, const auto& visit)
{
    for (std::size_t list = 0; list < goals.p.size(); ++list) {
        visit(fmt::format("p{}", list + 1), goals.p.at(list));
    }
}

Json Stored(const auto& value)
{
    return value;
}

/// A model lives only as long as its scene.
Json Stored(const ModelRef& /*model*/)
{
    return nullptr;
}

void Read(const Json& /*stored*/, ModelRef& /*model*/) {}

void Read(const Json& stored, auto& value)
{
    stored.get_to(value);
}

void Read(const Json& stored, int& value)
{
    const auto number = stored.get<double>();
    if (std::abs(number) > std::numeric_limits<int>::max()) {
        throw std::range_error(fmt::format("the number {} is too large", number));
    }
    value = SafeCount(static_cast<int>(number));
}

void Read(const Json& stored, std::vector<int>& values)
{
    values.clear();
    for (const Json& entry : stored.get_ref<const Json::array_t&>()) {
        Read(entry, values.emplace_back());
    }
}

template <class Record>
std::string Encode(Record record)
{
    Json json;
    ForEachField(record, [&json](const std::string& name, const auto& value) { json[name] = Stored(value); });
    return engine::EncodeBase64(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

/// What the payload does not mention stays as it is in `record`.
template <class Record>
Record Decode(const std::string& payload, Record record)
{
    const std::optional<std::string> text = engine::DecodeBase64(payload);
    if (!text) {
        throw std::runtime_error("a row is not Base64");
    }
    const Json json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        throw std::runtime_error("a row is not a JSON object");
    }
    ForEachField(record, [&json](const std::string& name, auto& value) {
        if (const auto member = json.find(name); member != json.end() && !member->is_null()) {
            Read(*member, value);
        }
    });
    return record;
}

} // namespace

std::string EncodePayload(const SquadHero& hero)
{
    return Encode(hero);
}

std::string EncodePayload(const SGroup& stats)
{
    return Encode(stats);
}

std::string EncodePayload(const GGroup& goals)
{
    return Encode(goals);
}

SquadHero DecodeHero(const std::string& key, const std::string& payload)
{
    SquadHero hero =
        Decode(payload, SquadHero{.classType = 0, .rank = 1, .strength = 1, .tall = 1, .rosterID = std::stoi(key)});
    hero.rank = SafeRank(hero.rank);
    hero.stars = std::clamp(hero.stars, 0, kMostStars);
    for (int* level :
         {&hero.accuracy, &hero.dexterity, &hero.strength, &hero.skill, &hero.armourAcc, &hero.armourDex}) {
        *level = SafeLevel(*level);
    }
    for (float* level : {&hero.health, &hero.stamina, &hero.tall}) {
        *level = SafeLevel(*level);
    }
    return hero;
}

SGroup DecodeStats(const std::string& payload)
{
    return Decode(payload, SGroup());
}

GGroup DecodeGoals(const std::string& payload)
{
    return Decode(payload, GGroup());
}

} // namespace game
