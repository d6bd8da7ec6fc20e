#include "playtest/ScreenPictures.h"

#include "playtest/Player.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

TEST(ScreenPictures, WhatABackdropInFrontCoversIsHiddenAndWhatADimmerCoversIsNot)
{
    // At this size a backdrop's edges lie a rounding error inside the picture's.
    Player player({.size = {960, 540}});
    player.StartIn("BaseScene", 30);
    const engine::SceneObject& avatar = Player::Shown("AvatarSpot");
    EXPECT_FALSE(IsHidden(avatar));

    player.Tap("TentButton");
    EXPECT_FALSE(IsHidden(avatar));
    EXPECT_FALSE(IsHidden(Player::Shown("TentGroup/Window/CloseButton")));
    player.Tap("TentGroup/Window/CloseButton");

    player.Tap("ScavengeButton");
    player.Until("BuyScavenge");
    EXPECT_TRUE(IsHidden(avatar));
    EXPECT_FALSE(IsHidden(Player::Shown("ScavengeGroup/BuyScavenge")));
}

} // namespace
} // namespace playtest
