/*
 * Builds the widgets that show values: bars, chips, stats, badges, star rows and the animated
 * tutorial hand. Most of them place a box or an image, read its height with HeightOf and derive
 * the icon, text and inset sizes from it. That happens once, while building, so the placement must
 * already yield a height, and a later resize doesn't rescale those parts. Value labels start
 * empty, and callers fill them through the references they get back.
 */
#include "scenes/kit/Gauges.h"

#include "core/SquadHero.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Time.h"
#include "scenes/kit/Panels.h"

#include <algorithm>
#include <array>

namespace game::kit {
namespace {

/// Taps with the hand, and sends a ripple out from under its fingertip. It goes on while the game is paused.
class HandTapper final : public engine::Behaviour {
public:
    HandTapper(engine::Image& ripple, SceneObject& hand) : ripple_(ripple), hand_(hand) {}

private:
    // Both parts follow one phase that runs from 0 to 1 each second. It comes from the clock and
    // not from a start time, so all hands on the screen tap in step.
    void OnFrame() override
    {
        constexpr double kPeriod = 1;
        constexpr Vec2 kLift{26, -44};
        constexpr float kSwell = 0.08f;
        constexpr float kSmallestRipple = 0.25f;

        const auto phase = static_cast<float>(std::fmod(engine::UnscaledTime(), kPeriod) / kPeriod);
        // Half a sine wave: 0 at both ends of the period and 1 in the middle, where the hand is
        // (26, -44) away and 1.08 times as large. The motion therefore doesn't jump when the phase
        // wraps.
        const float lift = std::sin(glm::radians(180 * phase));
        hand_->SetLocalPosition(engine::Vec3(kLift * lift, 0));
        hand_->SetLocalScale(1 + kSwell * lift);
        // The square root makes the ripple spread fast and then slow down: at a phase of 0.25 its
        // scale is already 0.625.
        ripple_->Object().SetLocalScale(kSmallestRipple + (1 - kSmallestRipple) * std::sqrt(phase));
        // Fully faded by the end of the period, which hides the jump back to the smallest size.
        ripple_->SetAlpha(1 - phase);
    }

    engine::Ref<engine::Image> ripple_;
    engine::Ref<SceneObject> hand_;
};

float HeightOf(SceneObject& object)
{
    return engine::UiRect::Of(object).Size().y;
}

} // namespace

StatBar AddStatBar(SceneObject& parent, std::string name, const Placement& place, engine::Color tint)
{
    SceneObject& bar = AddBox(parent, std::move(name), place);
    AddImage(bar, "Trough", Fill(), "kit/barTrough");
    return {bar, AddBarFill(bar, "Fill", tint)};
}

engine::Image& AddBarFill(SceneObject& bar, std::string name, engine::Color tint)
{
    // An eighth of the height within limits: a bar 40 high gets a rim of 5, one of 16 gets 3 and
    // one of 80 gets 7.
    const float rim = std::clamp(HeightOf(bar) / 8, 3.0f, 7.0f);
    return AddImage(bar, std::move(name), Fill(rim).WithPivot({0, 0.5f}), "kit/barFill", tint);
}

Readout AddCurrencyChip(SceneObject& parent, std::string name, const Placement& place, Currency currency,
                        Action onClick)
{
    // In the order of Currency, which indexes it; at() throws for a value beyond the list.
    constexpr std::array kIcons{"icons/gold", "icons/energy", "icons/resources"};

    const Readout chip = AddChip(parent, std::move(name), place, kIcons.at(static_cast<std::size_t>(currency)));
    if (onClick) {
        const float height = HeightOf(chip.object);
        const float plusSize = height * 0.68f;
        AddIcon(chip.object, "Plus", Right(Vec2(plusSize), {height * 0.13f, 0}), "kit/more");
        // Makes room for the plus. In a chip 100 high the plus takes 13 to 81 from the right edge,
        // so the value now stops at 86 instead of 30.
        chip.value.GetRect().Place(Fill({height, 0, height * 0.86f, 0}));
        MakeButton(chip.object, std::move(onClick)).greys = false;
        chip.object.Get<engine::Image>().tapMargin = kGap / 2;
    }
    return chip;
}

Readout AddChip(SceneObject& parent, std::string name, const Placement& place, std::string_view icon)
{
    SceneObject& chip = AddImage(parent, std::move(name), place, "kit/chip").Object();
    const float height = HeightOf(chip);
    // Ties the border to the height, so that the ends keep their shape: a chip half as high as
    // kChipSize.y gets a scale of 0.5.
    chip.Get<engine::Image>().borderScale = height / kChipSize.y;
    // The icon is a little larger than the chip and hangs out at the left: at a height of 100 it
    // spans -8 to 100, and the value starts at 100.
    return {chip, AddIcon(chip, "Icon", Left(Vec2(height * 1.08f), {-height * 0.08f, 0}), icon),
            AddLabel(chip, "Value", Fill({height, 0, height * 0.3f, 0}), {}, text::kNumber.Size(height * 0.54f))};
}

Readout AddStat(SceneObject& parent, std::string name, const Placement& place, std::string_view icon,
                const Words& caption)
{
    constexpr float kCaptionShare = 0.68f;

    SceneObject& stat = AddBox(parent, std::move(name), place);
    const float height = HeightOf(stat);
    const float textSize = std::clamp(height * 0.72f, kSmallTextSize, kHeadingTextSize);
    engine::Image& image = AddIcon(stat, "Icon", Left(Vec2(height)), icon);
    const Placement beside = Fill({height * 1.18f, 0, 0, 0});
    if (caption.IsEmpty()) {
        return {stat, image, AddLabel(stat, "Value", beside, {}, text::kNumber.Size(textSize).Left())};
    }

    // The two labels split the width at 68%: the caption runs from the icon to that line, the
    // value from there to the right edge.
    Placement valuePlace = Fill();
    valuePlace.anchorMin.x = kCaptionShare;
    Placement captionPlace = beside;
    captionPlace.anchorMax.x = kCaptionShare;
    engine::Label& value = AddLabel(stat, "Value", valuePlace, {}, text::kNumber.Size(textSize).Right());
    AddLabel(stat, "Caption", captionPlace, caption,
             text::kQuiet.Size(std::min(textSize, kBodyTextSize)).Left().OneLine());
    return {stat, image, value};
}

Badge AddBadge(SceneObject& parent, std::string name, const Placement& place)
{
    SceneObject& badge = AddImage(parent, std::move(name), place, "kit/badge").Object();
    return {badge, AddLabel(badge, "Count", Fill({10, 4, 10, 8}), {}, text::kNumber.Size(HeightOf(badge) * 0.58f))};
}

SceneObject& AddStars(SceneObject& parent, std::string name, const Placement& place, float starSize,
                      engine::Align align)
{
    // The size that the rules give some star types, so that their resizing changes nothing.
    constexpr float kRuleSize = 26;

    SceneObject& row = AddRow(parent, std::move(name), place, 0, align);
    // The stars get their size by scale, so the row must count it: at a starSize of 52 each star
    // is 26 at scale 2 and needs 52 of room.
    row.Get<engine::Layout>().countsScale = true;
    for (int i = 1; i <= kMostStars; ++i) {
        SceneObject& star = AddIcon(row, "Star" + std::to_string(i), Center(Vec2(kRuleSize)), "icons/star0").Object();
        star.SetLocalScale(starSize / kRuleSize);
        star.SetActive(false);
    }
    return row;
}

SceneObject& AddTutorialHand(SceneObject& parent, std::string name, Vec2 position)
{
    constexpr Vec2 kFingertip{0.33f, 0.95f};

    SceneObject& pointer = AddBox(parent, std::move(name), Center(Vec2(kTouchSize), position));
    engine::Image& ripple = AddImage(pointer, "Ripple", Center(Vec2(260)), "kit/ring", color::kGold);
    engine::Image& hand = AddIcon(pointer, "Hand", {.pivot = kFingertip, .size = Vec2(240)}, "icons/hand");
    // Turns about the pivot, so the fingertip stays on the pointer's origin.
    hand.Object().SetLocalEuler({0, 0, 22});
    pointer.Add<HandTapper>(ripple, hand.Object());
    return pointer;
}

} // namespace game::kit
