/*
 * Builds the kit's buttons and tab rows out of scene objects. The Add functions for buttons and
 * AddTabs start in AddFace, which places the box, adds its image, scales the art of low buttons
 * and lets MakeButton add the tap handling. Captions and icons come after that, because their
 * insets depend on the border scale stored in the face. A tab row also carries a TabLights, which
 * taps, LightTab() and its own check after each frame all use to swap the tabs' sprites.
 */
#include "scenes/kit/Buttons.h"

#include "engine/scene/Behaviour.h"
#include "scenes/kit/Panels.h"

#include <algorithm>
#include <array>

namespace game::kit {
namespace {

/// The part of a button's art that is its flat top; the lip lies below.
constexpr Insets kFace{26, 12, 26, 28};
// Below 0.6 of kTouchSize the border stops thinning, so even lower buttons share this scale.
constexpr float kThinnestBorderScale = 0.6f;
/// Shares of a button's height.
constexpr float kIconShare = 0.58f;
// At this share a caption reaches kLargestCaption once the button is about 195 high.
constexpr float kCaptionShare = 0.41f;
constexpr float kLargestCaption = 80;

/// Lights the open tab of the row that it sits on.
class TabLights final : public engine::Behaviour {
public:
    // Goes through the row's direct children, so the row should hold only tabs, each with an
    // Image. An index that matches no child, such as -1, leaves every tab unlit.
    void Light(int index)
    {
        for (int i = 0; i < Object().ChildCount(); ++i) {
            Object().Child(i).Get<engine::Image>().SetSprite(i == index ? lit_ : unlit_);
        }
    }

private:
    void OnAfterFrame() override
    {
        // Hidden tabs don't count. With three visible tabs and only the second locked, locked is 1
        // and lastLocked is 1, so the second is lit.
        int locked = 0;
        int lastLocked = 0;
        for (int i = 0; i < Object().ChildCount(); ++i) {
            if (const SceneObject& tab = Object().Child(i);
                tab.IsActive() && !tab.Get<engine::Button>().IsInteractable()) {
                ++locked;
                lastLocked = i;
            }
        }
        // No locked tab, or several, doesn't tell which one is open, so the last lit tab stays.
        // Exactly one overrules a tap or LightTab() at the end of the frame.
        if (locked == 1) {
            Light(lastLocked);
        }
    }

    engine::Sprite lit_{"kit/tabLit"};
    engine::Sprite unlit_{"kit/tab"};
};

Button AddFace(SceneObject& parent, std::string name, const Placement& place, const engine::Sprite& sprite,
               Action onClick)
{
    SceneObject& object = AddBox(parent, std::move(name), place);
    auto& face = object.Add<engine::Image>(sprite);
    const float height = face.GetRect().Size().y;
    // A height of 0 means that the layout hasn't sized the button yet; the margin and the border
    // then keep their defaults.
    if (height > 0 && height < kTouchSize) {
        // Each side grows by at most half of kGap, so two buttons one kGap apart don't claim the
        // same spot.
        face.tapMargin = std::min((kTouchSize - height) / 2, kGap / 2);
        face.borderScale = std::max(height / kTouchSize, kThinnestBorderScale);
    }
    // The image is already on the object, so MakeButton uses it and adds no clear one.
    return {object, MakeButton(object, std::move(onClick)), face};
}

/// A button that takes its height from its parent may not know it yet.
float HeightOf(const Button& button)
{
    const float height = button.face.GetRect().Size().y;
    // Without this fallback, a height of 0 would give an icon of no size.
    return height > 0 ? height : kButtonSize.y;
}

// The insets shrink with the border: at a scale of 0.6 the lip's 28 becomes 16.8. Call it only
// after AddFace has set the scale.
Insets FaceOf(const Button& button)
{
    const float scale = button.face.borderScale;
    return {kFace.left * scale, kFace.top * scale, kFace.right * scale, kFace.bottom * scale};
}

void AddCaption(Button& button, const Words& caption, std::string_view icon)
{
    const float height = HeightOf(button);
    const float iconSize = icon.empty() ? 0 : height * kIconShare;
    const Insets face = FaceOf(button);
    // A height of 100 gives a size of 41; a height of 200 gives 82, which is cut to 80.
    const TextLook look = text::kHeading.Size(std::clamp(height * kCaptionShare, kSmallTextSize, kLargestCaption));
    // Added before the icon, because callers may rely on the caption being child 0.
    button.caption = AddLabel(button.object, "Caption", Fill({face.left + iconSize, face.top, face.right, face.bottom}),
                              caption, look);
    if (!icon.empty()) {
        // The lip puts the middle of the flat top above the button's middle, by (28 - 12) / 2 = 8
        // at full scale.
        const Vec2 inset(face.left, (face.bottom - face.top) / 2);
        button.icon = AddIcon(button.object, "Icon", Left(Vec2(iconSize), inset), icon);
    }
}

void AddIconOverCaption(Button& button, std::string_view icon, const Words& caption)
{
    constexpr float kCaptionHeight = 48;

    Insets room = FaceOf(button);
    if (!caption.IsEmpty()) {
        button.caption = AddLabel(button.object, "Caption", BottomBand(kCaptionHeight, room.bottom, 14), caption,
                                  text::kHeading.Size(kSmallTextSize).OneLine());
        // The icon gets what the caption leaves: at full scale the bottom inset grows from 28 to
        // 76.
        room.bottom += kCaptionHeight;
    }
    button.icon = AddIcon(button.object, "Icon", Fill({18, room.top + 4, 18, room.bottom + 2}), icon);
}

} // namespace

engine::Sprite ButtonSprite(Tone tone)
{
    // In the order of Tone, which indexes it. A tone added without an image makes at() throw.
    constexpr std::array kImages{"kit/buttonGo", "kit/buttonRefuse", "kit/buttonNeutral", "kit/buttonGold",
                                 "kit/buttonGrey"};
    return engine::Sprite(kImages.at(static_cast<std::size_t>(tone)));
}

Button AddButton(SceneObject& parent, std::string name, const Placement& place, Tone tone, const Words& caption,
                 Action onClick, std::string_view icon)
{
    Button button = AddFace(parent, std::move(name), place, ButtonSprite(tone), std::move(onClick));
    AddCaption(button, caption, icon);
    return button;
}

Button AddPriceButton(SceneObject& parent, std::string name, const Placement& place, Tone tone, const Words& caption,
                      std::string_view currencyIcon, Action onClick)
{
    constexpr float kLineHeight = 68;
    constexpr Vec2 kTagSize{230, kLineHeight};

    Button button = AddFace(parent, std::move(name), place, ButtonSprite(tone), std::move(onClick));
    const Insets face = FaceOf(button);
    // At full scale the caption covers 18 to 86 from the top and the tag 34 to 102 from the
    // bottom, 188 in all, which is why the button wants a height of 190.
    button.caption = AddLabel(button.object, "Caption", TopBand(kLineHeight, face.top + 6, face.left), caption,
                              text::kHeading.Size(54).OneLine());
    SceneObject& tag = AddImage(button.object, "Cost", Bottom(kTagSize, {0, face.bottom + 6}), "kit/tag").Object();
    // 72 wide and starting at -4, the icon ends at 68, just where the price begins.
    button.icon = AddIcon(tag, "Icon", Left(Vec2(kLineHeight + 4), {-4, 0}), currencyIcon);
    button.price = AddLabel(tag, "Price", Fill({kLineHeight, 0, 16, 0}), {}, text::kNumber);
    return button;
}

Button AddIconButton(SceneObject& parent, std::string name, const Placement& place, std::string_view icon,
                     Action onClick, Tone tone, const Words& caption)
{
    Button button = AddFace(parent, std::move(name), place, ButtonSprite(tone), std::move(onClick));
    AddIconOverCaption(button, icon, caption);
    return button;
}

Button AddCloseButton(SceneObject& parent, Action onClick, const Placement& place)
{
    Button cross = AddFace(parent, "CloseButton", place, engine::Sprite("kit/close"), std::move(onClick));
    cross.button.answersBack = true;
    return cross;
}

engine::Button& MakeButton(SceneObject& object, Action onClick)
{
    auto* graphic = object.Find<engine::Graphic>();
    // A bare box has nothing to tap, so it gets an invisible image.
    if (!graphic) {
        graphic = &object.Add<engine::Image>();
        graphic->SetColor(engine::kClear);
    }
    graphic->takesTaps = true;

    auto& button = object.Add<engine::Button>();
    // Calling an empty std::function throws, so an empty handler isn't added.
    if (onClick) {
        button.onClick.Add(std::move(onClick));
    }
    return button;
}

Tabs AddTabs(SceneObject& parent, std::string name, const Placement& place, const std::vector<Tab>& tabs,
             const std::function<void(int)>& onChoose)
{
    constexpr float kTabGap = 10;

    Tabs made{AddEvenRow(parent, std::move(name), place, kTabGap)};
    auto& lights = made.object.Add<TabLights>();
    const float height = made.object.Get<engine::UiRect>().Size().y;
    for (const Tab& tab : tabs) {
        // The child count before the tab is added is the tab's own index. onChoose is copied,
        // since the caller's reference may be gone by the time of a tap.
        const auto choose = [&lights, onChoose, index = made.object.ChildCount()] {
            lights.Light(index);
            if (onChoose) {
                onChoose(index);
            }
        };
        Button button = AddFace(made.object, tab.name, Sized(height, height), {}, choose);
        button.button.greys = false;
        // A tab with neither icon nor caption also lands here and gets an empty label.
        if (tab.icon.empty()) {
            button.caption = AddLabel(button.object, "Caption", Fill({16, 12, 16, 22}), tab.caption,
                                      text::kHeading.Size(kBodyTextSize));
        } else if (tab.caption.IsEmpty()) {
            button.icon = AddIcon(button.object, "Icon", Fill({12, 8, 12, 18}), tab.icon);
        } else {
            AddIconOverCaption(button, tab.icon, tab.caption);
        }
        made.buttons.push_back(button);
    }
    // Lights the first tab without calling onChoose, so the caller must show the first page
    // itself.
    lights.Light(0);
    return made;
}

// Works only on a row made by AddTabs, and doesn't call its onChoose.
void LightTab(SceneObject& tabs, int index)
{
    tabs.Get<TabLights>().Light(index);
}

} // namespace game::kit
