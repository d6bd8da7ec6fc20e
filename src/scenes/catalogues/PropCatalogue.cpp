/*
 * Turns the props file into templates and surroundings, once, at the first call of Props. The YAML
 * is first parsed into plain Prop and Piece values, and each template keeps a copy of its Prop.
 * When a template is built, BuildProp sets up the root and BuildPiece walks the tree of parts and
 * variants, handing the same Prop down so that all its models share one pose, offset and material.
 * The models themselves come later still, when LateModel's object is first active.
 */
#include "scenes/catalogues/PropCatalogue.h"

#include "battle/flow/AmmoCrateLoot.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Yaml.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "missions/layouts/LayoutNames.h"
#include "scenes/templates/FigureParts.h"

#include <optional>
#include <span>

namespace game::scenes {
namespace {

using engine::SceneObject;
using engine::Vec3;
using engine::Yaml;

/// A lamp's glow or a fire, and the light that goes with it.
struct Glow {
    std::string effect;
    Vec3 at;
    std::optional<engine::Color> light;
};

/// A prop, or one of its parts or variants.
struct Piece {
    // May be empty; the piece then just groups its glow, parts and variants.
    std::string model;
    std::optional<Glow> glow;
    /// Switched on.
    std::vector<Piece> parts;
    /// Switched off.
    std::vector<Piece> variants;
};

struct Prop {
    Piece piece;
    Vec3 rotation;
    float scale;
    /// How every model of the prop stands in it.
    Vec3 pose;
    // Added to the place of each model and glow, and not turned by the pose.
    Vec3 offset;
    std::string effect;
    std::string animator;
    /// Repaints every model of the prop.
    std::string material;
};

/// Builds its model when its object is first active, so that variants that stay hidden cost next to nothing.
class LateModel : public engine::Component {
public:
    LateModel(std::string model, std::string material) : model_(std::move(model)), material_(std::move(material)) {}

private:
    void OnCreate() override
    {
        SceneObject& shape = engine::AddModel(Object(), model_);
        if (!material_.empty()) {
            shape.Get<engine::MeshRenderer>().SetMaterial(engine::Material(material_));
        }
    }

    std::string model_;
    std::string material_;
};

Piece ReadPiece(const Yaml& node, bool isRoot = false)
{
    // A bare word is short for a piece with just that model.
    if (node.IsScalar()) {
        return {node.As<std::string>(), {}, {}, {}};
    }
    // ReadProp has already checked the root against its own list of keys. That list has no glow,
    // so only parts and variants can have one.
    if (!isRoot) {
        node.AllowOnly({"model", "glow", "parts", "variants"});
    }
    Piece piece{node.Get<std::string>("model", ""), {}, {}, {}};
    if (const Yaml* glow = node.Find("glow")) {
        glow->AllowOnly({"effect", "at", "light"});
        piece.glow = {glow->Get<std::string>("effect"), glow->Get("at", Vec3(0)),
                      glow->Has("light") ? std::optional(glow->Get<engine::Color>("light")) : std::nullopt};
    }
    for (auto [key, pieces] : {std::pair{"parts", &piece.parts}, {"variants", &piece.variants}}) {
        if (const Yaml* list = node.Find(key)) {
            for (const Yaml& item : list->Items()) {
                pieces->push_back(ReadPiece(item));
            }
        }
    }
    return piece;
}

/// By default a prop stands upright on the field, and its models face the squad.
Prop ReadProp(const Yaml& node)
{
    node.AllowOnly(
        {"model", "parts", "variants", "rotation", "scale", "pose", "offset", "effect", "animator", "material"});
    return {ReadPiece(node, true),
            node.Get("rotation", kUpright),
            node.Get("scale", 1.0f),
            node.Get("pose", Vec3(0, 180, 0)),
            node.Get("offset", Vec3(0)),
            node.Get<std::string>("effect", ""),
            node.Get<std::string>("animator", ""),
            node.Get<std::string>("material", "")};
}

SceneObject& AddPosed(SceneObject& parent, std::string name, const Prop& prop, Vec3 at = {})
{
    // The pose turns the place but not the offset: with the default half turn about y, a glow at
    // {1, 2, 3} lands at {-1, 2, -3} plus the offset.
    SceneObject& object = parent.AddChild(std::move(name), prop.offset + engine::Euler(prop.pose) * at);
    object.SetLocalEuler(prop.pose);
    return object;
}

void AddGlow(SceneObject& parent, const Glow& glow, const Prop& prop)
{
    constexpr float kLightRange = 22;
    constexpr float kLightIntensity = 0.3f;

    SceneObject& group = AddPosed(parent, "Glow", prop, glow.at);
    // Made even when the glow has no light, so the group has this child either way.
    SceneObject& lamp = group.AddChild("Light");
    if (glow.light) {
        auto& light = lamp.Add<engine::Light>(engine::Light::Kind::Point);
        light.color = *glow.light;
        light.range = kLightRange;
        light.intensity = kLightIntensity;
    }
    engine::AddEffect(group, glow.effect);
    // Lamp and group are both switched off, so switching on the group alone shows the effect and
    // leaves the light dark.
    lamp.SetActive(false);
    group.SetActive(false);
}

/// The rules count on this order of children: the glow, the parts, the variants.
void BuildPiece(SceneObject& object, const Piece& piece, const Prop& prop)
{
    if (piece.glow) {
        AddGlow(object, *piece.glow, prop);
    }
    // Parts and variants stand at their parent's origin. Pose and offset go on the models and
    // glows alone, so they do not add up from level to level.
    for (const Piece& part : piece.parts) {
        BuildPiece(object.AddChild("Part"), part, prop);
    }
    for (const Piece& variant : piece.variants) {
        SceneObject& child = object.AddChild("Variant");
        // Switched off before its pieces are built. Otherwise the LateModel inside could become
        // active and build its model at once.
        child.SetActive(false);
        BuildPiece(child, variant, prop);
    }
    // Comes last so as not to shift the children before it: a glow, two parts and a variant take
    // places 0 to 3, and the model takes 4.
    if (!piece.model.empty()) {
        AddPosed(object, "Model", prop).Add<LateModel>(piece.model, prop.material);
    }
}

void BuildProp(SceneObject& root, const Prop& prop)
{
    root.SetLocalEuler(prop.rotation);
    root.SetLocalScale(prop.scale);
    BuildPiece(root, prop.piece, prop);
    if (!prop.effect.empty()) {
        engine::AddEffect(root, prop.effect);
    }
    if (!prop.animator.empty()) {
        root.Add<engine::Animator>(engine::AnimatorController(prop.animator));
    }
    // Chosen by the object's name, so under another name the crate would get no loot component. It
    // starts disabled and has to be enabled before it acts.
    if (root.Name() == "ammo_crate") {
        root.AddDisabled<AmmoCrateLoot>();
    }
}

std::vector<engine::Template> ReadTemplates(const Yaml& section, std::span<const std::string_view> names)
{
    std::vector<engine::Template> templates;
    for (const std::string_view name : names) {
        // ReadProp runs here, so a bad entry throws while the catalogue is read and not when a
        // prop is first built. The lambda owns its Prop and does not need the YAML file
        // afterwards.
        templates.emplace_back(std::string(name),
                               [prop = ReadProp(section[name])](SceneObject& root) { BuildProp(root, prop); });
    }
    return templates;
}

Surroundings ReadSurroundings(const Yaml& node)
{
    node.AllowOnly({"sun", "horizon", "zenith", "skyLight", "groundLight", "hazeStart", "hazeEnd", "haze", "cliff",
                    "walls", "verge"});
    engine::Air air;
    // Keys that are left out keep Air's own defaults. The sun's colour is read without a fallback.
    air.horizon = node.Get("horizon", air.horizon);
    air.zenith = node.Get("zenith", air.zenith);
    air.skyLight = node.Get("skyLight", air.skyLight);
    air.groundLight = node.Get("groundLight", air.groundLight);
    air.hazeStart = node.Get("hazeStart", air.hazeStart);
    air.hazeEnd = node.Get("hazeEnd", air.hazeEnd);
    air.haze = node.Get("haze", air.haze);
    return {air, node.Get<engine::Color>("sun"), node.Get<std::string>("cliff", ""), node.Get<std::string>("walls", ""),
            node.Get<std::string>("verge", "")};
}

PropCatalogue ReadCatalogue()
{
    const Yaml file = Yaml::Load("catalogues/props.yaml");
    PropCatalogue catalogue{
        ReadTemplates(file["scenery"], kScenePropNames), ReadTemplates(file["boss"], kBossPropNames), {}};
    // Filled in the order of kLocationNames, which makes a location type's place there its index
    // here.
    for (const std::string_view location : kLocationNames) {
        catalogue.surroundings.push_back(ReadSurroundings(file["surroundings"][location]));
    }
    return catalogue;
}

} // namespace

const PropCatalogue& Props()
{
    static const PropCatalogue catalogue = ReadCatalogue();
    return catalogue;
}

} // namespace game::scenes
