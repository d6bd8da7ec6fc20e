#pragma once

#include "core/SquadHero.h"
#include "core/storage/GGroup.h"
#include "core/storage/SGroup.h"

namespace game {

/// A payload is the Base64 text of a JSON object with one member for each field of the record.
std::string EncodePayload(const SquadHero& hero);
std::string EncodePayload(const SGroup& stats);
std::string EncodePayload(const GGroup& goals);

/// These accept the members in any order, and leave those that a later version added and the row lacks as they are.
/// They throw for a payload that does not decode, lacks a member that every version wrote, or has one of another name.
SquadHero DecodeHero(const std::string& key, const std::string& payload);
SGroup DecodeStats(const std::string& payload, const SGroup& start = {});
GGroup DecodeGoals(const std::string& payload);

} // namespace game
