/*
 * Compares a hero name with fixed words and, on an exact match, overwrites the player's energy,
 * weapon stock or progress.
 */
#include "heroes/HiddenNames.h"

#include "core/DefaultGameValues.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

struct ShortCut {
    std::string_view name;
    int province;
    int mission;
};

constexpr std::array<ShortCut, 4> kShortCuts{
    {{"BRIXOLE", 6, 99}, {"TUMWARD", 10, 135}, {"GESPIRO", 13, 170}, {"NOLQABY", 20, 239}}};

} // namespace

void ApplyHiddenName(std::string_view name)
{
    DefaultGameValues& values = Values();
    if (name == "KORMETH") {
        values.energy = static_cast<float>(values.energyMax);
    } else if (name == "PALSUNT") {
        std::ranges::fill(values.weaponsQty, kOwned);
    } else if (name == "PALSUNK") {
        std::ranges::fill(values.weaponsQty, kOwnedWithUpgrade);
    } else if (const auto* cut = std::ranges::find(kShortCuts, name, &ShortCut::name); cut != kShortCuts.end()) {
        // Both values are assigned without a comparison, so progress can also go down: TUMWARD
        // sets province 10 and mission 135 whatever was reached before.
        values.provinceReached = cut->province;
        values.missionReached = cut->mission;
    }
}

} // namespace game
