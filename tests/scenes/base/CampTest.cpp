#include "core/Campaign.h"
#include "core/DefaultGameValues.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Picking.h"
#include "playtest/Player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using engine::Rect;
using playtest::Player;

/// What the camp shows of its buttons and signs, by name: where each part lies may hold a smaller part of its own.
struct Part {
    const char* name;
    const char* within = nullptr;
};

constexpr Part kParts[] = {
    {"CurrencyHeader"},       {"DailyBonusButton"},
    {"SuppliesButton"},       {"OptionsButton"},
    {"ProfileButton"},        {"RecruitButton"},
    {"Tag", "RecruitButton"}, {"ScavengeButton"},
    {"SquadButton"},          {"MapButton"},
    {"InventoryButton"},      {"Sign", "TentButton"},
    {"Sign", "MedBayButton"}, {"Sign", "AmmoBayButton"},
};

Rect BoundsOf(const Part& part)
{
    const engine::SceneObject& object =
        part.within ? *Player::Shown(part.within).FindDescendant(part.name) : Player::Shown(part.name);
    return engine::ViewportBoundsOf(object);
}

std::string NameOf(const Part& part)
{
    return part.within ? std::string(part.within) + "/" + part.name : part.name;
}

class Camp : public testing::TestWithParam<glm::ivec2> {
protected:
    Player player{{.size = GetParam()}};
};

TEST_P(Camp, ALandscapeWindowShowsEveryButtonAndSignInsideItAndApartAtLeastAsLargeAsUsual)
{
    player.StartIn("BaseScene", kLastMission, [] { Values().buildingUpgraded = {6, 30, 30}; });
    player.Wait(1);
    const engine::Screen& screen = engine::Service<engine::Screen>();
    ASSERT_TRUE(screen.IsLandscape());
    EXPECT_GE(screen.PixelsPerCanvasUnit() * engine::Screen::kCanvasHeight,
              static_cast<float>(engine::Screen::kUsualSize.y) * 0.999f);

    constexpr float kTouching = 1e-4f;
    for (std::size_t i = 0; i < std::size(kParts); ++i) {
        const Rect bounds = BoundsOf(kParts[i]);
        EXPECT_GE(bounds.min.x, -kTouching) << NameOf(kParts[i]);
        EXPECT_GE(bounds.min.y, -kTouching) << NameOf(kParts[i]);
        EXPECT_LE(bounds.max.x, 1 + kTouching) << NameOf(kParts[i]);
        EXPECT_LE(bounds.max.y, 1 + kTouching) << NameOf(kParts[i]);
        for (std::size_t j = i + 1; j < std::size(kParts); ++j) {
            // The recruits' tag is part of their button.
            if (kParts[j].within && std::string_view(kParts[j].within) == kParts[i].name) {
                continue;
            }
            const Rect shared = bounds.Intersection(BoundsOf(kParts[j]));
            EXPECT_TRUE(shared.IsEmpty() || glm::min(shared.Size().x, shared.Size().y) < kTouching)
                << NameOf(kParts[i]) << " and " << NameOf(kParts[j]);
        }
    }

    // A building's panel is shown over the portrait picture, and once it closes the camp stands landscape again.
    player.Tap("TentButton");
    player.Until("TentGroup");
    player.Wait(1);
    EXPECT_FALSE(screen.IsLandscape());
    player.Tap("CloseButton");
    player.Wait(1);
    EXPECT_TRUE(screen.IsLandscape());
    EXPECT_TRUE(player.CanTap("MapButton"));
}

TEST(CampPanel, ALandscapeWindowShowsABuildingsPanelAtItsUsualSizeUnderTheBarItsCostsAreReadAgainst)
{
    Player player{{.size = {720, 405}}};
    player.StartIn("BaseScene", 30);
    player.Wait(1);
    player.Tap("TentButton");
    player.Until("TentGroup");
    player.Wait(1);
    const engine::Screen& screen = engine::Service<engine::Screen>();
    ASSERT_TRUE(screen.IsFocused());
    ASSERT_EQ(screen.Parts().size(), 2U);
    EXPECT_EQ(screen.PictureSize().y, engine::Screen::kUsualSize.y);

    // Each is wholly in its own part of the window: the bar in the band along the top, the panel below it.
    const auto windowRect = [&screen](const Rect& viewport) {
        const engine::Vec2 a = screen.ToWindow(viewport.min);
        const engine::Vec2 b = screen.ToWindow(viewport.max);
        return Rect{glm::min(a, b), glm::max(a, b)};
    };
    const auto partRect = [&screen](const engine::Screen::Part& part) {
        const float top = static_cast<float>(screen.WindowSize().y - part.origin.y - part.Shown().y);
        return Rect{{static_cast<float>(part.origin.x), top},
                    engine::Vec2(part.origin.x, top) + engine::Vec2(part.Shown())};
    };
    const auto contains = [](const Rect& outer, const Rect& inner) {
        constexpr float kPixel = 1;
        return glm::all(glm::greaterThanEqual(inner.min, outer.min - kPixel)) &&
               glm::all(glm::lessThanEqual(inner.max, outer.max + kPixel));
    };
    const Rect bar = windowRect(engine::ViewportBoundsOf(Player::Shown("CurrencyHeader")));
    const Rect panel = windowRect(engine::ViewportBoundsOf(Player::Shown("TentGroup/Window")));
    EXPECT_TRUE(contains(partRect(screen.Parts().front()), bar));
    EXPECT_TRUE(contains(partRect(screen.Parts().back()), panel));
    EXPECT_LE(bar.max.y, panel.min.y);
    EXPECT_TRUE(contains(Rect{{0, 0}, engine::Vec2(screen.WindowSize())}, panel));
    // The bar's figures are larger than the whole picture would show them by a tenth at least.
    const float wholeScale = static_cast<float>(screen.WindowSize().y) / static_cast<float>(screen.PictureSize().y);
    EXPECT_GE(screen.Parts().front().scale, wholeScale * engine::Screen::kLeastGain);

    // Both answer where they are seen: the bar's energy opens its pop-up, and back on the panel its cross closes it.
    player.Tap("EnergyButton");
    player.Until("EnergyPopUp");
    player.Wait(1);
    player.Tap("EnergyPopUp/Dimmer");
    player.Wait(1);
    ASSERT_EQ(screen.Parts().size(), 2U);
    player.Tap("CloseButton");
    player.Wait(1);
    EXPECT_TRUE(screen.IsLandscape());
}

INSTANTIATE_TEST_SUITE_P(Windows, Camp,
                         testing::Values(glm::ivec2(720, 405), glm::ivec2(1280, 720), glm::ivec2(1000, 900),
                                         glm::ivec2(2560, 1080)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

} // namespace
} // namespace game
