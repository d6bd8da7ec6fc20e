/*
 * Turns heroes, statistics and goals into Base64 text of a JSON object and back. ForEachField
 * names the members of a record once, and both Encode and Decode walk that list, so the two
 * directions stay in step. Decode starts from a record of defaults and overwrites what the payload
 * holds, and it throws on damage. Heroes are then brought into range, since their rows may hold
 * values that the rules do not allow.
 */
#include "core/storage/Payload.h"

#include "core/storage/StatsMembers.h"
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

// The names are the stored format. Renaming or removing one makes Decode refuse the rows already
// written with it, while a new one may be added, because older rows keep the default for it.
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
    ForEachStatsMember([&stats, &visit](const auto& member) { visit(member.name, stats.*member.stored); });
}

/// The members that every row of the kind has carried since the first version.
bool IsRequired(const SquadHero& /*hero*/, const std::string& /*name*/)
{
    return false;
}

bool IsRequired(const GGroup& /*goals*/, const std::string& /*name*/)
{
    return false;
}

bool IsRequired(const SGroup& /*stats*/, const std::string& name)
{
    bool required = false;
    // The whole list is walked and matches are gathered with "or", so a name that is not listed
    // counts as not required.
    ForEachStatsMember([&](const auto& member) { required |= member.name == name && member.since == Since::first; });
    return required;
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
    // Decode skips null, so the reference in the starting record stays as it was.
    return nullptr;
}

// Lets the shared walk compile for the model member and ignores whatever was stored there.
void Read(const Json& /*stored*/, ModelRef& /*model*/) {}

void Read(const Json& stored, auto& value)
{
    stored.get_to(value);
}

void Read(const Json& stored, int& value)
{
    // Read as a double, so that 3.7 is accepted and cut to 3, and a number beyond an int is caught
    // before the cast, which would be undefined for it. The limit is symmetric, so the lowest int
    // is refused too.
    const auto number = stored.get<double>();
    if (std::abs(number) > std::numeric_limits<int>::max()) {
        throw std::range_error(fmt::format("the number {} is too large", number));
    }
    value = SafeCount(static_cast<int>(number));
}

void Read(const Json& stored, std::vector<int>& values)
{
    // The stored list replaces the starting one, even when it is shorter.
    values.clear();
    // Throws if the member is not an array.
    for (const Json& entry : stored.get_ref<const Json::array_t&>()) {
        Read(entry, values.emplace_back());
    }
}

// The record is a copy because ForEachField takes it by mutable reference, while the callers hold
// constant ones.
template <class Record>
std::string Encode(Record record)
{
    Json json;
    ForEachField(record, [&json](const std::string& name, const auto& value) { json[name] = Stored(value); });
    // Invalid UTF-8, as in a damaged name, is written as a replacement character; by default the
    // dump would throw and the record could not be stored.
    return engine::EncodeBase64(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

/// What the payload does not mention stays as it is in `record`. A member that the record does not have, or the
/// lack of one that every version wrote, is damage: most often a name with a bit flipped.
template <class Record>
Record Decode(const std::string& payload, Record record)
{
    const std::optional<std::string> text = engine::DecodeBase64(payload);
    if (!text) {
        throw std::runtime_error("a row is not Base64");
    }
    // With exceptions off, a failed parse gives a discarded value, which is not an object, so the
    // next check covers both cases.
    const Json json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        throw std::runtime_error("a row is not a JSON object");
    }
    std::size_t known = 0;
    ForEachField(record, [&json, &known, &record](const std::string& name, auto& value) {
        const auto member = json.find(name);
        if (member == json.end()) {
            if (IsRequired(record, name)) {
                throw std::runtime_error(fmt::format("a row lacks the member \"{}\"", name));
            }
            return;
        }
        // A null member counts as known too, although its value is not read.
        ++known;
        if (!member->is_null()) {
            Read(*member, value);
        }
    });
    // If the object has 32 members and 31 were matched, one name is foreign to the record.
    if (known != json.size()) {
        throw std::runtime_error("a row has a member of unknown name");
    }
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
    // These defaults stand in for members that the row lacks. The id comes from the row's key,
    // which must begin with a number or the conversion throws; a rosterID in the payload replaces
    // it.
    SquadHero hero =
        Decode(payload, SquadHero{.classType = 0, .rank = 1, .strength = 1, .tall = 1, .rosterID = std::stoi(key)});
    hero.rank = SafeRank(hero.rank);
    // A stored 9 becomes 6, and a negative count becomes 0.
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

SGroup DecodeStats(const std::string& payload, const SGroup& start)
{
    // The caller's starting values remain for members that the row may lack.
    return Decode(payload, start);
}

GGroup DecodeGoals(const std::string& payload)
{
    // A list that the row does not mention stays empty.
    return Decode(payload, GGroup());
}

} // namespace game
