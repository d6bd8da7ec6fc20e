#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

/// The sun, which shines along its object's +z and casts shadows, or a small lamp at its object's position.
class Light : public Component {
public:
    enum class Kind { Sun, Point };

    /// A sun of this intensity shows surfaces that face it in their own colours.
    static constexpr float kDaylight = 1.2f;

    explicit Light(Kind lightKind = Kind::Sun) : kind(lightKind) {}

    Kind kind;
    Color color = Color::FromHex(0xffe0a0);
    float intensity = kDaylight;
    /// How far a point light reaches, in world units.
    float range = 6;

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

/// The light and air of a place.
struct Air {
    /// The sky behind everything, from the bottom of the picture to its top.
    Color horizon = Color::FromHex(0xcfe8ee);
    Color zenith = Color::FromHex(0x6db7e8);
    /// What surfaces get without the sun when they face up, and when they face down.
    Color skyLight = Color::FromHex(0x9ea8cc);
    Color groundLight = Color::FromHex(0x8c8078);
    /// Things fade toward the horizon's colour between these distances from the camera, at most by `haze`.
    float hazeStart = 26;
    float hazeEnd = 90;
    float haze = 0.75f;
    /// Shadows fall between these distances from the camera. The shorter the span, the sharper they are.
    float shadowStart = 6;
    float shadowEnd = 44;
    /// The dark line round every mesh that has bones, in canvas units. It parts small figures from a busy ground.
    float inkWidth = 0;
};

/// Gives the scene its sky, haze and ambient light.
class Atmosphere : public Component, public Air {
public:
    /// Where the sky is, in the object's own axes.
    Vec3 up = kUp;

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

/// 0 draws no shadows, 1 does. It lasts across scenes.
int QualityLevel();
void SetQualityLevel(int level);

} // namespace engine
