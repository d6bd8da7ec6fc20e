#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Text.h"

#include <functional>

// Buttons make no sound of their own: the rules they call do.
namespace game::kit {

/// Go is for the one main action of a screen; Grey is for one that the player cannot afford but may still press.
enum class Tone { Go, Refuse, Neutral, Gold, Grey };

using Action = std::function<void()>;

/// The face of a button, for rules that swap it.
engine::Sprite ButtonSprite(Tone tone);

struct Button {
    /// Carries the face and the button. The caption, if there is one, is child 0.
    SceneObject& object;
    engine::Button& button;
    engine::Image& face;
    engine::Ref<engine::Label> caption;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> price;
};

/// A caption, with an icon at its left if one is named.
Button AddButton(SceneObject& parent, std::string name, const Placement& place, Tone tone, const Words& caption,
                 Action onClick = {}, std::string_view icon = {});
/// A caption over a currency icon and a price; it wants a height of 190. The icon and the price share a holder,
/// child 1.
Button AddPriceButton(SceneObject& parent, std::string name, const Placement& place, Tone tone, const Words& caption,
                      std::string_view currencyIcon, Action onClick = {});
/// An icon, with a small caption beneath it if one is given.
Button AddIconButton(SceneObject& parent, std::string name, const Placement& place, std::string_view icon,
                     Action onClick = {}, Tone tone = Tone::Neutral, const Words& caption = {});
/// The round red cross, named "CloseButton".
Button AddCloseButton(SceneObject& parent, Action onClick,
                      const Placement& place = TopRight(Vec2(kTouchSize), {kGap, 16}));
/// Turns a panel, a card or a bare box into a button.
engine::Button& MakeButton(SceneObject& object, Action onClick = {});

struct Tab {
    std::string name;
    Words caption;
    std::string icon;
};

struct Tabs {
    SceneObject& object;
    std::vector<Button> buttons;
};

/// Buttons that share a row. The open tab is lit: the one that rules have made not interactable while others are,
/// or else the one last tapped or passed to LightTab().
Tabs AddTabs(SceneObject& parent, std::string name, const Placement& place, const std::vector<Tab>& tabs,
             const std::function<void(int)>& onChoose);
void LightTab(SceneObject& tabs, int index);

} // namespace game::kit
