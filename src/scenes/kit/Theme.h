#pragma once

#include "engine/platform/Screen.h"
#include "engine/scene/Math.h"

// The colours and measures that all screens share. Measures are in canvas units: the canvas is 2688 high and from
// 1242 to 2016 wide.
namespace game::kit {

namespace color {
constexpr engine::Color kBackdrop = engine::Color::FromHex(0x10171c);
constexpr engine::Color kRaised = engine::Color::FromHex(0x2b3d49);
constexpr engine::Color kEdge = engine::Color::FromHex(0x5d7a8a);
constexpr engine::Color kText = engine::Color::FromHex(0xf4f1e6);
constexpr engine::Color kQuietText = engine::Color::FromHex(0xa9b8bf);
constexpr engine::Color kGo = engine::Color::FromHex(0x63b935);
constexpr engine::Color kRefuse = engine::Color::FromHex(0xe0483a);
constexpr engine::Color kGold = engine::Color::FromHex(0xffc533);
constexpr engine::Color kEnergy = engine::Color::FromHex(0x39c6f0);
constexpr engine::Color kResources = engine::Color::FromHex(0xd9904a);
constexpr engine::Color kGunner = engine::Color::FromHex(0xe5483b);
constexpr engine::Color kRecon = engine::Color::FromHex(0x58b947);
constexpr engine::Color kSniper = engine::Color::FromHex(0x3b8fe5);
constexpr engine::Color kMedic = engine::Color::FromHex(0xf2c230);
constexpr engine::Color kFamiliar = engine::Color::FromHex(0xa866e0);
/// Laid over what a pop-up covers.
constexpr engine::Color kDim = engine::Color::FromHex(0x05090c).WithAlpha(0.78f);
} // namespace color

constexpr float kMargin = 48;
constexpr float kGap = 24;
constexpr float kTouchSize = 130;
/// The width that is there on every screen, between the margins.
constexpr float kSafeWidth = 1146;
/// Art that must reach both edges of every screen is this wide.
constexpr float kWidestCanvas = engine::Screen::kCanvasHeight * engine::Screen::kWidestAspect;
constexpr float kTitleBarHeight = 190;
constexpr float kHeaderHeight = 160;
constexpr engine::Vec2 kButtonSize{440, 150};
constexpr engine::Vec2 kMainButtonSize{640, 190};
constexpr engine::Vec2 kChipSize{340, 96};
/// How far a chip swells when its amount changes.
constexpr float kChipFlutter = 1.15f;
constexpr float kRibbonHeight = 150;

constexpr float kSmallTextSize = 42;
constexpr float kBodyTextSize = 50;
constexpr float kHeadingTextSize = 62;
constexpr float kTitleTextSize = 88;
constexpr float kBannerTextSize = 150;

/// Sort orders of screen canvases.
namespace order {
constexpr int kScreen = 0;
constexpr int kMenu = 20;
constexpr int kPopUp = 40;
/// The shop and the options, which cover everything.
constexpr int kFullMenu = 50;
constexpr int kDropdown = 60;
constexpr int kTutorial = 80;
constexpr int kFader = 100;
/// What the player must know whatever else is showing, such as a save that failed.
constexpr int kNotice = 110;
} // namespace order

} // namespace game::kit
