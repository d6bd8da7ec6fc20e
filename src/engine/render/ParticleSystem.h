#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <string_view>
#include <vector>

namespace engine {

/// A value drawn anew for each particle.
struct Spread {
    Spread(float value = 0) : low(value), high(value) {}
    Spread(float from, float to) : low(from), high(to) {}

    float low;
    float high;
};

/// What a particle system gives off. docs/effects.md describes the same as a file.
struct ParticleSettings {
    /// Cone: along +z, within `angle`. Sphere: outward. Ring: outward in the x-y plane. Box: along +z.
    enum class Shape { Cone, Sphere, Ring, Box };
    /// Camera: always seen flat on. Motion: drawn out along its path. Plane: lies in the emitter's x-y plane.
    enum class Facing { Camera, Motion, Plane };

    float duration = 1;
    bool loop = false;
    bool playOnActivation = true;
    /// A looping system starts as if it had been running for a while.
    bool prewarm = false;
    float delay = 0;
    /// Particles at the start of each round, and particles a second.
    int burst = 0;
    float rate = 0;
    int maxParticles = 200;

    Shape shape = Shape::Sphere;
    float radius = 0;
    float angle = 20;
    Vec3 box{0};
    /// Particles stay where they are when the emitter moves on.
    bool worldSpace = false;

    Spread lifetime = 1;
    Spread speed = 0;
    Spread size = 0.2f;
    Spread rotation = 0;
    /// Degrees a second.
    Spread spin = 0;
    Color color = kWhite;
    /// When there are any, each particle is also tinted with one of these.
    std::vector<Color> palette;

    /// A steady drift and an acceleration, in the emitter's axes.
    Vec3 velocity{0};
    Vec3 force{0};
    /// The share of the world's gravity that pulls at them.
    float gravity = 0;
    /// How fast they lose their speed, per second.
    float drag = 0;
    /// An acceleration that keeps changing direction, for insects and embers.
    float wander = 0;
    /// Factors spread evenly over a particle's life.
    std::vector<float> sizeOverLife{1};
    std::vector<Color> colorOverLife{kWhite, kWhite, kWhite.WithAlpha(0)};

    /// Empty: a soft dot.
    Sprite sprite;
    Facing facing = Facing::Camera;
    /// With Facing::Motion, the seconds of travel that a particle is drawn out over.
    float stretch = 0.05f;
    /// At 1 particles add their light to what lies behind.
    float glow = 0;

    /// "battle/sparks" is the entry `sparks` of assets/effects/battle.yaml.
    static ParticleSettings Load(std::string_view name);
};

struct Particle {
    /// In the world or in the emitter's space, as the settings say.
    Vec3 position{0};
    Vec3 velocity{0};
    float startLifetime = 1;
    float remainingLifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    Color color = kWhite;
};

/// Gives off, moves and draws particles, in game time and with or without a screen. Going inactive clears it.
/// It is part of the 3D scene unless it is given another draw order.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(ParticleSettings initial = {}, int drawOrder = draw_order::kScene);

    /// These two also reach the systems below this object. Play() does nothing to one that is still giving off.
    void Play();
    /// The live particles play out.
    void Stop();
    /// True while it gives off particles, and, unless it was stopped, while any is alive.
    bool IsPlaying() const;
    void Emit(int count);

    /// The live particles, oldest first. They may be changed; one without remaining lifetime goes in the next step.
    std::vector<Particle>& Particles() { return particles_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void Advance(float seconds);
    void Draw(QuadBatch& batch) override;

    ParticleSettings settings;

private:
    enum class State { Stopped, Emitting, Fading };

    void OnActivate() override;
    void OnDeactivate() override;
    void Start();
    void MoveParticles(float seconds);
    void GiveOff(float seconds);
    Particle NewParticle() const;

    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    float time_ = 0;
    float owed_ = 0;
    bool burstDue_ = false;
};

/// Puts the named effect on `object` and returns its first system. Further layers, and one with a pose of its own, go
/// on new children.
ParticleSystem& AddEffect(SceneObject& object, std::string_view name, int drawOrder = draw_order::kScene);

} // namespace engine
