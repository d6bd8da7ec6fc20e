/*
 * Reads effects from the library and puts them on scene objects. Load() and AddEffect() both ask
 * EffectLayers(), which keeps each effect's layers in a map by name and has ReadEffect() fill in
 * what is not there. Each layer starts from the defaults, or from the layer named by `like`, and
 * then takes the keys written in its own node. This works because the small readers leave a value
 * untouched when its key is absent.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/platform/Assets.h"
#include "engine/platform/Containers.h"
#include "engine/render/Library.h"
#include "engine/render/model/Palette.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace engine {
namespace {

/// One particle system of an effect, and its pose on the effect's object.
struct Layer {
    ParticleSettings settings;
    Vec3 position{0};
    Vec3 turn{0};
};

// A list gives the low and high bounds, a single number gives both.
void ReadSpread(const Yaml& layer, std::string_view key, Spread& spread)
{
    if (const Yaml* value = layer.Find(key)) {
        spread = value->IsList() ? Spread(value->As<Vec2>().x, value->As<Vec2>().y) : Spread(value->As<float>());
    }
}

void ReadColors(const Yaml& layer, std::string_view key, std::vector<Color>& colors)
{
    if (const Yaml* list = layer.Find(key)) {
        // A written list replaces the default or inherited colors instead of adding to them, so an
        // empty `palette` removes the tints.
        colors.clear();
        std::ranges::transform(list->Items(), std::back_inserter(colors), ReadColor);
    }
}

// The position in `names` is cast to the enum, so the names must follow the order of its
// enumerators: "ring" is at 2, as is Shape::Ring. Reordering one means reordering the other.
template <class Enum>
void ReadChoice(const Yaml& layer, std::string_view key, std::initializer_list<std::string_view> names, Enum& choice)
{
    if (const Yaml* value = layer.Find(key)) {
        const auto found = std::ranges::find(names, value->As<std::string>());
        if (found == names.end()) {
            value->Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
        }
        choice = static_cast<Enum>(found - names.begin());
    }
}

template <class T>
void Read(const Yaml& layer, std::string_view key, T& value)
{
    // The current value serves as the fallback, which is what preserves inherited settings.
    value = layer.Get<T>(key, value);
}

void ReadEmission(const Yaml& node, ParticleSettings& settings)
{
    Read(node, "duration", settings.duration);
    Read(node, "loop", settings.loop);
    Read(node, "playOnActivation", settings.playOnActivation);
    Read(node, "prewarm", settings.prewarm);
    Read(node, "delay", settings.delay);
    Read(node, "burst", settings.burst);
    Read(node, "rate", settings.rate);
    Read(node, "maxParticles", settings.maxParticles);
    ReadChoice(node, "shape", {"cone", "sphere", "ring", "box"}, settings.shape);
    Read(node, "radius", settings.radius);
    Read(node, "angle", settings.angle);
    Read(node, "box", settings.box);
    Read(node, "worldSpace", settings.worldSpace);
}

void ReadMotion(const Yaml& node, ParticleSettings& settings)
{
    ReadSpread(node, "lifetime", settings.lifetime);
    ReadSpread(node, "speed", settings.speed);
    ReadSpread(node, "rotation", settings.rotation);
    ReadSpread(node, "spin", settings.spin);
    Read(node, "velocity", settings.velocity);
    Read(node, "force", settings.force);
    Read(node, "gravity", settings.gravity);
    Read(node, "drag", settings.drag);
    Read(node, "wander", settings.wander);
}

void ReadLook(const Yaml& node, ParticleSettings& settings)
{
    ReadSpread(node, "size", settings.size);
    ReadColors(node, "palette", settings.palette);
    ReadColors(node, "colorOverLife", settings.colorOverLife);
    ReadChoice(node, "facing", {"camera", "motion", "plane"}, settings.facing);
    Read(node, "stretch", settings.stretch);
    Read(node, "glow", settings.glow);
    if (const Yaml* color = node.Find("color")) {
        settings.color = ReadColor(*color);
    }
    if (const Yaml* sizes = node.Find("sizeOverLife")) {
        settings.sizeOverLife = sizes->AsList<float>();
    }
    if (const Yaml* sprite = node.Find("sprite")) {
        settings.sprite = Sprite(sprite->As<std::string>());
    }
}

Layer ReadLayer(const Yaml& node, std::string_view file, int depth = 0)
{
    constexpr int kDeepestLikeness = 8;
    // Each key read here or in the three readers below has to be in this list, so a new setting
    // needs an entry in both places.
    node.AllowOnly({"like",       "at",    "turn",         "duration",      "loop",    "playOnActivation",
                    "prewarm",    "delay", "burst",        "rate",          "shape",   "maxParticles",
                    "radius",     "angle", "box",          "lifetime",      "speed",   "rotation",
                    "worldSpace", "spin",  "velocity",     "force",         "gravity", "drag",
                    "wander",     "size",  "palette",      "colorOverLife", "facing",  "stretch",
                    "glow",       "color", "sizeOverLife", "sprite"});
    Layer layer;
    if (const Yaml* like = node.Find("like")) {
        const auto given = like->As<std::string>();
        // A bare name means an entry of the same file: "sparks" within "battle" becomes
        // "battle/sparks".
        const std::string name = FolderOf(given).empty() ? fmt::format("{}/{}", file, given) : given;
        const Yaml* other = FindLibraryEntry("effects", name);
        // Only a map will do, as a list could hold several layers to copy from. The depth ends
        // circles of entries that name each other: nine links are followed and the tenth fails.
        if (!other || !other->IsMap() || depth > kDeepestLikeness) {
            like->Fail("expected another effect of a single layer");
        }
        // The other entry's own file goes along, so that bare names in it are looked up there. Its
        // pose is inherited with its settings.
        layer = ReadLayer(*other, FolderOf(name), depth + 1);
    }
    Read(node, "at", layer.position);
    Read(node, "turn", layer.turn);
    ReadEmission(node, layer.settings);
    ReadMotion(node, layer.settings);
    ReadLook(node, layer.settings);
    return layer;
}

std::vector<Layer> ReadEffect(std::string_view name)
{
    const Yaml* entry = FindLibraryEntry("effects", name);
    if (!entry) {
        ReportMissingAsset("effect", name);
        // A small puff shows where it would have been.
        return {Layer{{.duration = 0.1f, .burst = 8, .lifetime = 0.5f, .speed = 1.5f}}};
    }
    std::vector<Layer> layers;
    // An entry that is no list is itself the only layer.
    for (const Yaml& layer : entry->IsList() ? entry->Items() : std::vector{*entry}) {
        layers.push_back(ReadLayer(layer, FolderOf(name)));
    }
    // Load() takes the front layer and AddEffect() dereferences the first system, so both rely on
    // there being at least one.
    if (layers.empty()) {
        entry->Fail("an effect needs a layer");
    }
    return layers;
}

const std::vector<Layer>& EffectLayers(std::string_view name)
{
    // References to a std::map's values stay valid as further effects are added, so callers may
    // hold on to the layers. The transparent comparison permits lookup by string_view.
    static std::map<std::string, std::vector<Layer>, std::less<>> effects;
    return FindOrMake(effects, name, [&] { return ReadEffect(name); });
}

} // namespace

// Yields the first layer alone, without its pose.
ParticleSettings ParticleSettings::Load(std::string_view name)
{
    return EffectLayers(name).front().settings;
}

ParticleSystem& AddEffect(SceneObject& object, std::string_view name, int drawOrder)
{
    const std::vector<Layer>& layers = EffectLayers(name);
    ParticleSystem* first = nullptr;
    for (const Layer& layer : layers) {
        SceneObject* holder = &object;
        // Three layers without a pose make one system on the object and two on children. Play()
        // and Stop() on the returned system then reach all three, since they search downwards.
        if (first || layer.position != Vec3(0) || layer.turn != Vec3(0)) {
            holder = &object.AddChild("Effect Layer", layer.position);
            // The pose is complete before the system is added, so it is in place when emission
            // begins.
            holder->SetLocalEuler(layer.turn);
        }
        ParticleSystem& system = holder->Add<ParticleSystem>(layer.settings, drawOrder);
        first = first ? first : &system;
    }
    return *first;
}

} // namespace engine
