/*
 * Simulates and draws particle systems. A shared stepper calls Advance() on the active systems
 * with the frame's time, which first moves the living particles and then gives off new ones, so
 * that a newborn is drawn where it was launched. Start() resets the clock that GiveOff() runs on,
 * and GiveOff() turns elapsed time into counts for Emit(). A system without looping goes from
 * Emitting to Fading by itself, while Stop() ends emission at once; in both cases the living
 * particles are still moved until they expire. Draw() reads the same particles and changes none of
 * them.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Random.h"
#include "engine/render/QuadBatch.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Systems enter this set in OnActivate() and leave it in OnDeactivate(), so an inactive one is not
// stepped.
class ParticleStepper : public System {
public:
    ParticleStepper() : System(Phase::Particles) {}

    ActiveSet<ParticleSystem> systems;

private:
    void Step() override
    {
        const float seconds = FrameTime();
        systems.ForEach([&](ParticleSystem& system) { system.Advance(seconds); });
    }
};

// Equal bounds return without a draw, so a fixed setting uses up no number of the random sequence.
float Pick(Spread spread)
{
    return spread.low == spread.high ? spread.low : DecorationRandom().Float(spread.low, spread.high);
}

Vec3 AnyDirectionInPlane()
{
    const float angle = glm::radians(Pick({0, kFullTurn}));
    return {std::cos(angle), std::sin(angle), 0};
}

/// Where a new particle starts, and which way it heads.
Ray Launch(const ParticleSettings& settings)
{
    using Shape = ParticleSettings::Shape;
    switch (settings.shape) {
    case Shape::Cone: {
        const Vec3 outward = AnyDirectionInPlane();
        // The root spreads particles evenly over the disc: a draw of 0.25 gives 0.5, so a quarter
        // of them start within half the radius, which is a quarter of the area. The same share
        // sets the tilt, so one at the rim leans by the full angle and one in the middle flies
        // straight ahead.
        const float offAxis = std::sqrt(Pick({0, 1}));
        const float tilt = glm::radians(settings.angle) * offAxis;
        return {outward * settings.radius * offAxis, outward * std::sin(tilt) + kForward * std::cos(tilt)};
    }
    case Shape::Ring: {
        const Vec3 outward = AnyDirectionInPlane();
        return {outward * settings.radius, outward};
    }
    case Shape::Box:
        return {Vec3{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} * settings.box, kForward};
    case Shape::Sphere:
        break;
    }
    // The heading comes from the point before it is scaled, so a radius of 0 still sends particles
    // out in all directions.
    const Vec3 inside = DecorationRandom().InUnitSphere();
    return {inside * settings.radius, Normalized(inside)};
}

// Blends between evenly spaced keys. With three keys an age of 0.75 lands at 1.5, halfway from the
// second to the third. At age 1 the index is already the last one, and the min() keeps its
// neighbour inside the list.
template <class T>
T OverLife(const std::vector<T>& keys, float age, T none)
{
    if (keys.empty()) {
        return none;
    }
    const float at = std::clamp(age, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(at);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], at - static_cast<float>(before));
}

// A particle has one size for both directions, so under uneven scale the longest axis decides.
float LargestScale(const SceneObject& object)
{
    const Vec3 scale = AxisLengths(object.WorldMatrix());
    return std::max({scale.x, scale.y, scale.z});
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings initial, int drawOrder)
    : Drawable(drawOrder), settings(std::move(initial))
{
}

void ParticleSystem::OnActivate()
{
    Drawable::OnActivate();
    Service<ParticleStepper>().systems.Add(*this);
    if (settings.playOnActivation) {
        Start();
    }
}

void ParticleSystem::OnDeactivate()
{
    Drawable::OnDeactivate();
    Service<ParticleStepper>().systems.Remove(*this);
    state_ = State::Stopped;
    particles_.clear();
}

void ParticleSystem::Start()
{
    // A system that is still emitting keeps its clock. One that fades or was stopped begins anew,
    // and its living particles stay.
    if (state_ != State::Emitting && IsActive()) {
        state_ = State::Emitting;
        time_ = 0;
        owed_ = 0;
        // The first burst needs a flag of its own, as GiveOff() otherwise sees a round begin only
        // when a later one follows.
        burstDue_ = true;
    }
}

void ParticleSystem::Play()
{
    for (ParticleSystem* system : Object().FindAllInChildren<ParticleSystem>()) {
        system->Start();
    }
}

void ParticleSystem::Stop()
{
    for (ParticleSystem* system : Object().FindAllInChildren<ParticleSystem>()) {
        // Only emission ends here; MoveParticles() does not look at the state.
        system->state_ = State::Stopped;
    }
}

bool ParticleSystem::IsPlaying() const
{
    return state_ == State::Emitting || (state_ == State::Fading && !particles_.empty());
}

void ParticleSystem::Emit(int count)
{
    // Whatever exceeds the limit is dropped, not put off: with 195 of 200 alive, a call for 10
    // adds 5. A full system makes the count zero or less, and the loop does not run.
    for (int i = std::min(count, settings.maxParticles - ParticleCount()); i > 0; --i) {
        particles_.push_back(NewParticle());
    }
}

Particle ParticleSystem::NewParticle() const
{
    // Draw() divides by the starting lifetime, so it must not be zero.
    constexpr float kShortestLife = 1e-3f;
    const Ray launch = Launch(settings);
    const float lifetime = std::max(Pick(settings.lifetime), kShortestLife);
    Particle particle{launch.origin,
                      launch.direction * Pick(settings.speed),
                      lifetime,
                      lifetime,
                      Pick(settings.size),
                      Pick(settings.rotation),
                      Pick(settings.spin),
                      settings.color};
    if (!settings.palette.empty()) {
        const int choice = DecorationRandom().Int(0, static_cast<int>(settings.palette.size()));
        particle.color = particle.color * settings.palette[choice];
    }
    // The emitter's pose is applied once, at birth, so its later moves leave the particle alone.
    // Otherwise Draw() applies the current pose every time.
    if (settings.worldSpace) {
        particle.position = Object().ToWorld(particle.position);
        particle.velocity = glm::mat3(Object().WorldMatrix()) * particle.velocity;
        particle.size *= LargestScale(Object());
    }
    return particle;
}

void ParticleSystem::Advance(float seconds)
{
    if (seconds <= 0) {
        return;
    }
    // The clock is at zero only until the first GiveOff(), so this runs once after each Start().
    // Twenty steps cover the longest lifetime, for 2 seconds 0.1 each; a delay uses up part of
    // that span.
    if (settings.prewarm && settings.loop && state_ == State::Emitting && time_ == 0) {
        constexpr int kWarmingSteps = 20;
        for (int i = 0; i < kWarmingSteps; ++i) {
            MoveParticles(settings.lifetime.high / kWarmingSteps);
            GiveOff(settings.lifetime.high / kWarmingSteps);
        }
    }
    MoveParticles(seconds);
    GiveOff(seconds);
}

void ParticleSystem::MoveParticles(float seconds)
{
    if (particles_.empty()) {
        return;
    }
    // Drift and force are given in the emitter's axes and gravity in the world's, so one or the
    // other is turned, depending on the space the particles live in.
    const glm::mat3 axes = settings.worldSpace ? glm::mat3(Object().WorldMatrix()) : glm::mat3(1);
    const Vec3 drift = axes * settings.velocity;
    Vec3 pull = axes * settings.force;
    if (settings.gravity != 0) {
        const Vec3 gravity = Service<Physics>().gravity * settings.gravity;
        pull += settings.worldSpace ? gravity : glm::conjugate(Object().Rotation()) * gravity;
    }
    // The exponential makes drag independent of the step: two half steps slow a particle as much
    // as one whole step.
    const float slowing = std::exp(-settings.drag * seconds);

    for (Particle& particle : particles_) {
        const Vec3 whim = settings.wander == 0 ? Vec3(0) : DecorationRandom().InUnitSphere() * settings.wander;
        particle.velocity = (particle.velocity + (pull + whim) * seconds) * slowing;
        // Drift is added to the position alone, so drag does not wear it down.
        particle.position += (particle.velocity + drift) * seconds;
        particle.rotation += particle.spin * seconds;
        particle.remainingLifetime -= seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::GiveOff(float seconds)
{
    if (state_ != State::Emitting) {
        return;
    }
    // Time before the delay's end does not count. With a delay of 0.5, a step from 0.4 to 0.6 runs
    // from 0 to 0.1.
    const float before = std::max(time_ - settings.delay, 0.0f);
    time_ += seconds;
    const float now = time_ - settings.delay;
    if (now < 0) {
        return;
    }
    const bool newRound = settings.loop && std::floor(now / settings.duration) > std::floor(before / settings.duration);
    // The exchange must stand first: if a new round could skip it, the flag would stay set and
    // cause a second burst in the next step.
    if (std::exchange(burstDue_, false) || newRound) {
        Emit(settings.burst);
    }
    // Fractions carry over: a rate of 10 at steps of 0.016 seconds owes 0.16 each time, so a
    // particle comes every six or seven steps. Without looping, time past the duration is cut off.
    owed_ += settings.rate * std::max((settings.loop ? now : std::min(now, settings.duration)) - before, 0.0f);
    const int due = FloorToInt(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
    if (!settings.loop && now >= settings.duration) {
        state_ = State::Fading;
    }
}

void ParticleSystem::Draw(QuadBatch& batch)
{
    if (particles_.empty()) {
        return;
    }
    using Facing = ParticleSettings::Facing;
    const Mat4 toWorld = settings.worldSpace ? Mat4(1) : Object().WorldMatrix();
    const float scale = settings.worldSpace ? 1 : LargestScale(Object());
    const Vec3 drift = glm::mat3(Object().WorldMatrix()) * settings.velocity;
    const Vec3 right = settings.facing == Facing::Plane ? Object().Right() : batch.CameraRight();
    const Vec3 up = settings.facing == Facing::Plane ? Object().Up() : batch.CameraUp();
    const Sprite sprite = settings.sprite ? settings.sprite : Sprite::Glow();
    const float aspect = sprite.Size().y / sprite.Size().x;

    batch.SetGlow(settings.glow);
    for (const Particle& particle : particles_) {
        const float age = 1 - particle.remainingLifetime / particle.startLifetime;
        const float half = particle.size * scale * OverLife(settings.sizeOverLife, age, 1.0f) / 2;
        Vec2 heading{std::cos(glm::radians(particle.rotation)), std::sin(glm::radians(particle.rotation))};
        float halfLength = half;
        if (settings.facing == Facing::Motion) {
            const Vec3 velocity = glm::mat3(toWorld) * particle.velocity + drift;
            const Vec2 seen{glm::dot(velocity, right), glm::dot(velocity, up)};
            // Flying straight at or away from the camera leaves no direction on the picture to
            // normalize, so the particle's own rotation stands in.
            heading = seen == Vec2(0) ? heading : glm::normalize(seen);
            halfLength += glm::length(seen) * settings.stretch / 2;
        }
        const Vec3 fromEye = Vec3(toWorld * Vec4(particle.position, 1)) - batch.CameraPosition();
        // Drawn nearer and smaller alike, it looks the same but is not cut off by the ground that it stands on.
        const float nearer = settings.facing == Facing::Plane ? 1 : 1 - std::min(half / glm::length(fromEye), 0.5f);
        const Vec3 center = batch.CameraPosition() + fromEye * nearer;
        const Vec3 along = (right * heading.x + up * heading.y) * halfLength * nearer;
        const Vec3 across = (up * heading.x - right * heading.y) * half * aspect * nearer;
        const Color color = particle.color * OverLife(settings.colorOverLife, age, kWhite);
        batch.Add(sprite, Quad{{center - along - across, center + along - across, center + along + across,
                                center - along + across},
                               {color, color, color, color}});
    }
}

} // namespace engine
