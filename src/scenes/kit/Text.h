#pragma once

#include "engine/ui/Label.h"
#include "scenes/kit/Place.h"

#include <optional>

namespace game {
enum class Line;
}

namespace game::kit {

/// What a label says: a line of the current language, or a text that rules replace.
struct Words {
    Words() = default;
    Words(Line bound) : line(bound) {}
    Words(std::string fixed) : text(std::move(fixed)) {}
    Words(const char* fixed) : text(fixed) {}

    bool IsEmpty() const { return !line && text.empty(); }

    std::optional<Line> line;
    std::string text;
};

/// A kind of label. Start from one in `text` and vary it: `text::kBody.Left().Tinted(color::kGold)`.
struct TextLook {
    float size = kBodyTextSize;
    engine::FontRole role = engine::FontRole::Body;
    engine::FontMaterial material = engine::FontMaterial::Plain;
    engine::Color color = color::kText;
    engine::Align align = engine::Align::Center;
    engine::VerticalAlign verticalAlign = engine::VerticalAlign::Middle;
    bool wraps = true;

    template <class T>
    constexpr TextLook With(T TextLook::* field, T value) const
    {
        TextLook look = *this;
        look.*field = value;
        return look;
    }
    constexpr TextLook Size(float value) const { return With(&TextLook::size, value); }
    constexpr TextLook Tinted(engine::Color value) const { return With(&TextLook::color, value); }
    constexpr TextLook Left() const { return With(&TextLook::align, engine::Align::Left); }
    constexpr TextLook Right() const { return With(&TextLook::align, engine::Align::Right); }
    constexpr TextLook Top() const { return With(&TextLook::verticalAlign, engine::VerticalAlign::Top); }
    constexpr TextLook OneLine() const { return With(&TextLook::wraps, false); }
    constexpr TextLook Outlined() const { return With(&TextLook::material, engine::FontMaterial::Outlined); }
};

/// Looks with the title font show capitals.
namespace text {
constexpr TextLook kBody{};
constexpr TextLook kSmall{.size = kSmallTextSize};
/// For small captions, such as a unit beside a figure.
constexpr TextLook kQuiet{.size = kSmallTextSize, .color = color::kQuietText};
/// For what is read rather than glanced at, such as a description, but steps back behind the figures beside it.
constexpr TextLook kQuietBody{.color = color::kQuietText};
/// For figures, and for whatever stands on a picture or a bar.
constexpr TextLook kNumber{.size = 54, .material = engine::FontMaterial::Outlined, .wraps = false};
constexpr TextLook kHeading{kHeadingTextSize, engine::FontRole::Title, engine::FontMaterial::Title};
constexpr TextLook kTitle{kTitleTextSize, engine::FontRole::Title, engine::FontMaterial::Title};
constexpr TextLook kBanner{kBannerTextSize, engine::FontRole::Title, engine::FontMaterial::Celebratory, engine::kWhite};
} // namespace text

/// A label in the current language's font that shrinks to fit. One bound to a line carries a GetTextScript.
engine::Label& AddLabel(SceneObject& parent, std::string name, const Placement& place, const Words& words = {},
                        const TextLook& look = text::kBody);

} // namespace game::kit
