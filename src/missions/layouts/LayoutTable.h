#pragma once

#include "missions/layouts/LocationStats.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The layouts of all missions as they are written in "assets/layouts" (see docs/scenery.md), with their random
/// draws still to be made.
class LayoutTable {
public:
    static constexpr std::array<std::string_view, 4> kCountries{"thailand", "cambodia", "laos", "vietnam"};

    /// The table of the game, read at first use.
    static const LayoutTable& Campaign();

    /// Adds a country's missions. A panel may copy from any that was read before it. Throws an AssetError.
    void Read(std::string_view country, std::string_view text);

    /// Ascending.
    std::vector<int> Missions() const;
    /// Makes the draws anew: panel by panel, row by row, y before rotation. Nothing if the country lacks the mission.
    std::optional<LocationStats> Generate(std::string_view country, int mission) const;

private:
    class Reader;

    /// A fixed number, or the bounds of a draw.
    struct Value {
        int from = 0;
        std::optional<int> to;

        int Draw() const;
    };

    struct Row {
        ScenePropName kind;
        int amount;
        int side;
        Value y;
        Value rotation;
    };

    struct Panel {
        int sceneNumber;
        int sceneRotation;
        std::vector<Row> rows;
    };

    struct Mission {
        std::string country;
        LocationTypeName location;
        BossPropName bossProp;
        std::vector<Loot> loot;
        std::vector<Panel> panels;
    };

    std::map<int, Mission> missions_;
};

} // namespace game
