#pragma once

// The widget kit, from which every screen is built. A screen's source reads like its layout:
//
//     SceneObject& screen = AddScreen(root, "Armoury");
//     AddBackdrop(screen);
//     const TitleBar bar = AddTitleBar(screen, caption::kArmoury);
//     AddCloseButton(bar.object, [&armoury] { armoury.Close(); });
//     armoury.goldText = AddCurrencyChip(screen, "Gold", TopRight(kChipSize, {kMargin, 220}), Currency::Gold).value;
//
//     SceneObject& panel = AddPanel(screen, "Stock", Fill({kMargin, 340, kMargin, 300}));
//     AddLabel(panel, "Hint", TopBand(80, kMargin, kMargin), caption::kPickOne, text::kQuiet.Left());
//     armoury.rows = AddListView(panel, "Rows", Fill({kGap, 150, kGap, kMargin})).content;
//
//     const PopUp sure = AddPopUp(root, "BuyPopUp", {.title = caption::kBuy, .body = caption::kAreYouSure});
//     AddButton(sure.buttons, "Confirm", Center(kButtonSize), Tone::Go, caption::kYes, [&armoury] { armoury.Buy(); });
//     AddButton(screen, "Buy", Bottom(kMainButtonSize, {0, kMargin}), Tone::Go, caption::kBuy,
//               [&sure = sure.object] { sure.SetActive(true); });

#include "engine/ui/UiGroup.h"
#include "scenes/kit/Gauges.h"
#include "scenes/kit/Inputs.h"
#include "scenes/kit/Motion.h"
#include "scenes/kit/Panels.h"
