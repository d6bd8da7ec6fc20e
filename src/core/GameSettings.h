#pragma once

#include <string>

namespace game {

/// What the command line tells the rules (a service). An empty value means that there is no such server or service.
struct GameSettings {
    std::string probeHost;
    std::string videoServiceId;
};

} // namespace game
