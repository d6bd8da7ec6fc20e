#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// How to get to one screen or pop-up.
struct ScreenRoute {
    std::string name;
    /// Where the prepared save starts; none means the splash of a first start.
    std::string scene;
    int mission = 1;
    /// Script lines, with semicolons between them.
    std::string script;
    /// What must be so for the screen to appear.
    std::function<void()> adjust;
};

/// `language` is the one that the routes through a first start choose.
std::vector<ScreenRoute> ScreenRoutes(std::string_view language);

} // namespace playtest
