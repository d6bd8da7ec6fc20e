/*
 * Turns a model's YAML entry into a flat list of nodes that hold solids placed in the model's
 * space. Each part descends through the same steps: it is split into mirrored sides, then into
 * copies, then its pose, bones, paint and node are settled, and last its contents are read, which
 * leads back to the start for inner parts and used models. What a part inherits travels down in a
 * context that is copied at each split, so siblings do not affect each other through it. The node
 * list and the random stream are shared by the whole read, so the order of reading matters: a bone
 * must be listed before anything names it, and one more random draw changes those after it.
 */
#include "engine/render/Library.h"
#include "engine/render/model/Blueprint.h"
#include "engine/render/model/Palette.h"
#include "engine/render/model/ShapeReader.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {
namespace {

// The outermost model counts as 1, so 16 nested models pass and the 17th fails.
constexpr int kDeepestUse = 16;
// Holds for one part on one side; repeats inside repeats multiply.
constexpr int kMostCopies = 500;
constexpr float kUsualLampRange = 5;

/// What a part inherits from the groups round it.
struct Context {
    Scope scope;
    /// From this place to the model's space.
    Mat4 pose{1};
    /// The node whose mesh takes the solids, and the one that they move with.
    int owner = 0;
    int carrier = 0;
    /// Inside the twin of a mirror across x, names that end in L and R trade places.
    bool otherSide = false;
    Scope::NamedColor paint{.color = kWhite};
    // A part that sets `color` drops the inherited one.
    std::optional<Scope::NamedColor> tip;
    Finish finish;
    // Counts the models used inside one another, not the nested parts.
    int depth = 0;
};

std::string OtherSide(std::string name)
{
    // Any name with a capital L or R at its end is changed: `armL` becomes `armR`, while `spine`
    // and an empty name stay as they are.
    if (name.ends_with('L') || name.ends_with('R')) {
        name.back() = name.back() == 'L' ? 'R' : 'L';
    }
    return name;
}

/// The same on every machine, so that a model's random numbers are too.
std::uint64_t SeedOf(std::string_view name)
{
    constexpr std::uint64_t kHashPrime = 131;
    std::uint64_t seed = 0;
    for (const char c : name) {
        // Without the cast, bytes above 127 would be negative where char is signed, and the seed
        // would differ between machines. For "ab" the result is 97 * 131 + 98 = 12805; long names
        // simply wrap round.
        seed = seed * kHashPrime + static_cast<unsigned char>(c);
    }
    return seed;
}

// A model's body is read as a part too, so its model-wide keys such as `icon` and `grounded` must
// be listed here. A new key has to be added before any part can use it.
void CheckKeys(const Yaml& part)
{
    part.AllowOnly({"box",     "cylinder", "cone",   "ball",     "dome",   "torus",   "lathe",    "loft",   "limb",
                    "extrude", "leaf",     "face",   "plane",    "axis",   "sides",   "segments", "bevel",  "round",
                    "taper",   "lean",     "depth",  "radius",   "flat",   "square",  "arc",      "bend",   "fold",
                    "notch",   "open",     "at",     "on",       "turn",   "scale",   "color",    "tip",    "colors",
                    "glow",    "sway",     "jitter", "mottle",   "bone",   "mirror",  "repeat",   "step",   "around",
                    "about",   "spread",   "if",     "let",      "parts",  "use",     "with",     "object", "marker",
                    "off",     "variants", "tag",    "material", "shadow", "opacity", "effect",   "light",  "params",
                    "palette", "bones",    "icon",   "grounded", "seed"});
}

// Serves a single read, since the finished blueprint is moved out at the end.
class BlueprintReader {
public:
    Blueprint Read(const ModelSource& source)
    {
        random_.Seed(SeedOf(source.name));
        // The root must be there before anything is read, because a fresh context has node 0 as
        // its owner and carrier.
        blueprint_.nodes.emplace_back();
        Use(source, nullptr, Context{Scope(random_)});
        return std::move(blueprint_);
    }

private:
    // The context is a copy, so the new depth and scope end with the used model. Pose, paint,
    // owner and carrier carry on from the place of use, and its solids join the node round it
    // unless it opens its own.
    void Use(const ModelSource& source, const Yaml* with, Context context)
    {
        const Yaml& body = *source.body;
        if (++context.depth > kDeepestUse) {
            body.Fail("the model uses itself");
        }
        context.scope = context.scope.Inside(source, with);
        ReadPart(body, context);
        // What wraps another model without giving these takes them from it.
        if (context.depth == 1 || context.owner == 0) {
            // This comes after the contents, so a view given by the outer model replaces one left
            // by a model used at the root.
            ReadModelSettings(body, context);
        }
    }

    void ReadModelSettings(const Yaml& body, const Context& context)
    {
        // Only the view can come from a used model; this and the focus count for the outermost one
        // alone.
        if (body.Has("grounded") && context.depth == 1) {
            blueprint_.grounded = body.Get<bool>("grounded");
        }
        if (const Yaml* icon = body.Find("icon")) {
            icon->AllowOnly({"view", "focus"});
            if (const Yaml* view = icon->Find("view")) {
                blueprint_.iconView = view->As<Vec2>();
            }
            if (const Yaml* focus = icon->Find("focus"); focus && context.depth == 1) {
                const std::vector<float> numbers = context.scope.Numbers(*focus, 4, 4);
                blueprint_.iconFocus = Vec4(numbers[0], numbers[1], numbers[2], numbers[3]);
            }
        }
    }

    void ReadPart(const Yaml& part, const Context& context, const std::string& variantName = {})
    {
        CheckKeys(part);
        std::vector<Context> sides{context};
        for (const char axis : part.Get<std::string>("mirror", "")) {
            if (axis < 'x' || axis > 'z') {
                part["mirror"].Fail("expected x, y, z or several of them, such as xz");
            }
            // The count is taken before twins are added, so each letter doubles the sides once:
            // `xz` gives the part itself, its x twin, its z twin and the twin across both.
            for (std::size_t i = 0, count = sides.size(); i < count; ++i) {
                Context twin = sides[i];
                // Negating a column mirrors in the space of the group, before the part's own pose
                // is applied. A part at x = 2 therefore gets its twin at x = -2.
                twin.pose[axis - 'x'] *= -1;
                // A mirror inside a mirrored twin swaps the names back.
                twin.otherSide ^= axis == 'x';
                sides.push_back(std::move(twin));
            }
        }
        for (Context& side : sides) {
            // Every side is read afresh and draws its own random numbers, so twins can differ
            // unless the part sets `seed`.
            ReadCopies(part, std::move(side), variantName);
        }
    }

    void ReadCopies(const Yaml& part, Context context, const std::string& variantName)
    {
        // When both are given, `around` wins.
        const Yaml* copies = part.Has("around") ? part.Find("around") : part.Find("repeat");
        if (!copies) {
            ReadOnce(part, std::move(context), variantName);
            return;
        }
        // A count of 0 or less leaves the part out altogether.
        const int count = RoundToInt(context.scope.Number(*copies));
        if (count > kMostCopies) {
            copies->Fail(fmt::format("at most {} copies", kMostCopies));
        }
        // Step, axis and spread are read once, before the scope knows the copy's number, so they
        // are the same for all copies.
        const Vec3 step = context.scope.Vector(part, "step", Vec3(0));
        const Vec3 axis = part.Has("about") ? AxisVector(ReadAxis(part["about"])) : kUp;
        const float spread = context.scope.Number(part, "spread", 0);
        for (int i = 0; i < count; ++i) {
            Context copy = context;
            copy.scope.Count(i, count);
            const auto index = static_cast<float>(i);
            // Each copy starts from the group's pose, so steps follow the group's axes and do not
            // turn with `around`.
            copy.pose = glm::translate(copy.pose, step * index);
            if (part.Has("around")) {
                // Without a spread, 4 copies stand a quarter turn apart and the last stops short
                // of the first. A spread of 90 puts 3 copies at -45, 0 and 45. A single copy is
                // kept out of the second formula, which would divide by zero.
                const float degrees = spread == 0 || count == 1
                                          ? kFullTurn * index / static_cast<float>(count)
                                          : spread * (index / static_cast<float>(count - 1) - 0.5f);
                // The turn comes before the part's own `at`, which so becomes the radius of the
                // ring.
                copy.pose *= glm::mat4_cast(AngleAxis(degrees, axis));
            }
            ReadOnce(part, std::move(copy), variantName);
        }
    }

    void ReadOnce(const Yaml& part, Context context, const std::string& variantName)
    {
        if (const Yaml* seed = part.Find("seed")) {
            // Happens for every copy and side, so all of them draw the same numbers. The stream
            // goes on from here for the parts that follow.
            random_.Seed(static_cast<std::uint64_t>(RoundToInt(context.scope.Number(*seed))));
        }
        if (const Yaml* values = part.Find("let")) {
            // Comes before `if`, `at` and the rest, so that they can use these values.
            context.scope.Define(*values);
        }
        if (context.scope.Number(part, "if", 1) == 0) {
            return;
        }
        context.pose *= ReadPose(part, context.scope);
        if (const Yaml* bones = part.Find("bones")) {
            // Comes before the node is opened, so that `bone` on this same part can name one of
            // them.
            ReadBones(*bones, context);
        }
        ReadPaint(part, context);
        OpenNode(part, context, variantName);
        ReadContents(part, context);
    }

    static Mat4 ReadPose(const Yaml& part, const Scope& scope)
    {
        // When both are given, `on` wins.
        const Vec3 position = scope.Vector(part, part.Has("on") ? "on" : "at", Vec3(0));
        const Yaml* turn = part.Find("turn");
        // A single number turns about the upward axis.
        const Vec3 degrees = turn && turn->IsScalar() ? kUp * scope.Number(*turn) : scope.Vector(part, "turn", Vec3(0));
        const Vec3 scale = scope.Vector(part, "scale", Vec3(1));
        // A flattened pose could not be inverted, which is needed to bring a mesh into its node's
        // space. Negative scales are allowed and mirror the part.
        if (scale.x * scale.y * scale.z == 0) {
            part.Fail("a scale must not be 0");
        }
        return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(Euler(degrees)), scale);
    }

    static void ReadPaint(const Yaml& part, Context& context)
    {
        if (const Yaml* colors = part.Find("colors")) {
            context.scope.Recolor(*colors);
        }
        if (const Yaml* color = part.Find("color")) {
            context.paint = context.scope.Paint(*color);
            // The old tip belonged to the old colour. A `tip` on the same part is read afterwards
            // and so survives.
            context.tip.reset();
        }
        if (const Yaml* tip = part.Find("tip")) {
            context.tip = context.scope.Paint(*tip);
        }
        Finish& finish = context.finish;
        // A given value replaces the inherited one and does not add to it.
        finish.glow = context.scope.Number(part, "glow", finish.glow);
        finish.sway = context.scope.Number(part, "sway", finish.sway);
        finish.jitter = context.scope.Number(part, "jitter", finish.jitter);
        finish.mottle = context.scope.Number(part, "mottle", finish.mottle);
    }

    static std::string ReadName(const Yaml& node, const Context& context)
    {
        const std::string name = context.scope.Text(node);
        return context.otherSide ? OtherSide(name) : name;
    }

    std::optional<int> FindBone(std::string_view name) const
    {
        const auto found = std::ranges::find_if(
            blueprint_.nodes, [&](const Blueprint::Node& node) { return node.isBone && node.name == name; });
        return found == blueprint_.nodes.end() ? std::nullopt : std::optional<int>(found - blueprint_.nodes.begin());
    }

    int Bone(const std::string& name, const Yaml& place) const
    {
        const std::optional<int> bone = FindBone(name);
        if (!bone) {
            place.Fail("there is no bone " + name);
        }
        return *bone;
    }

    void ReadBones(const Yaml& bones, const Context& context)
    {
        for (const Yaml& bone : bones.Items()) {
            bone.AllowOnly({"parent", "at", "turn", "mirror", "tag"});
            AddBone(bone, context, false);
            // That the key is there is enough; its value is not looked at.
            if (bone.Has("mirror")) {
                AddBone(bone, context, true);
            }
        }
    }

    /// A bone that is there already stays as it is, so several used models can share one skeleton.
    void AddBone(const Yaml& bone, const Context& context, bool isTwin)
    {
        const auto sided = [&](const std::string& name) { return isTwin ? OtherSide(name) : name; };
        // Keeps a mirrored or repeated part from adding its bones twice.
        if (FindBone(sided(bone.Key()))) {
            return;
        }
        // Flipping on both sides mirrors the place and the turn without making the bone itself a
        // mirrored one: `at` x = 0.3 becomes -0.3.
        const Mat4 flip = glm::scale(Mat4(1), {isTwin ? -1 : 1, 1, 1});
        Mat4 rest = context.pose * flip * ReadPose(bone, context.scope) * flip;
        // Only the place and the directions are kept, so no scale or mirroring of the groups gets
        // into the skeleton.
        const Quat rotation = LookRotation(rest[2], rest[1]);
        rest = glm::translate(Mat4(1), Vec3(rest[3])) * glm::mat4_cast(rotation);

        // The parent has to be there already, which keeps parents before children in the list. The
        // twin of a bone under `armL` hangs on `armR`.
        const int parent = bone.Has("parent") ? Bone(sided(bone.Get<std::string>("parent")), bone) : context.owner;
        blueprint_.nodes.push_back({.name = sided(bone.Key()),
                                    .parent = parent,
                                    .rest = rest,
                                    .isBone = true,
                                    .tag = bone.Get<std::string>("tag", "")});
    }

    /// An object is a child of the object round it. A marker hangs on its bone instead, when it has one.
    void OpenNode(const Yaml& part, Context& context, const std::string& variantName)
    {
        // Must be asked before `bone` changes the carrier.
        const bool hadBone = blueprint_.nodes[context.carrier].isBone;
        if (const Yaml* bone = part.Find("bone")) {
            context.carrier = Bone(ReadName(*bone, context), *bone);
        }
        const Yaml* name = part.Has("marker") ? part.Find("marker") : part.Find("object");
        // A variant becomes a node even without `object`, and starts switched off unless it says
        // `off: 0`. The material is inherited from the owner; tag, shadow and opacity start anew.
        if (name || !variantName.empty()) {
            const bool isMarker = part.Has("marker");
            blueprint_.nodes.push_back(
                {.name = name ? ReadName(*name, context) : variantName,
                 .parent = isMarker ? context.carrier : context.owner,
                 .rest = context.pose,
                 .switchedOn = context.scope.Number(part, "off", variantName.empty() ? 0 : 1) == 0,
                 .material = blueprint_.nodes[context.owner].material});
            context.owner = static_cast<int>(blueprint_.nodes.size()) - 1;
            // An object inside a bone keeps its solids moving with that bone, though its own mesh
            // takes them. Otherwise they move with the new node, and its mesh needs no bones.
            if (isMarker || !(hadBone || part.Has("bone"))) {
                context.carrier = context.owner;
            }
        }
        // A part that opens no node changes the one round it, so the part read last decides.
        ReadNodeSettings(part, context.scope, blueprint_.nodes[context.owner]);
    }

    static void ReadNodeSettings(const Yaml& part, const Scope& scope, Blueprint::Node& node)
    {
        node.tag = part.Get("tag", node.tag);
        node.castsShadow = part.Get("shadow", node.castsShadow);
        node.opacity = scope.Number(part, "opacity", node.opacity);
        if (const Yaml* material = part.Find("material")) {
            node.material = Material(scope.Text(*material));
        }
        if (const Yaml* effect = part.Find("effect")) {
            node.effect = scope.Text(*effect);
        }
        if (const Yaml* light = part.Find("light")) {
            light->AllowOnly({"color", "intensity", "range"});
            node.lamp = {ReadColor((*light)["color"]), scope.Number(*light, "intensity", 1),
                         scope.Number(*light, "range", kUsualLampRange)};
        }
    }

    void ReadContents(const Yaml& part, const Context& context)
    {
        if (std::optional<Shape> shape = ReadShape(part, context.scope)) {
            AddSolid(std::move(*shape), part, context);
        }
        // The word `none` leaves the place empty.
        if (const Yaml* used = part.Find("use"); used && context.scope.Text(*used) != "none") {
            Use(context.scope.Model(*used), part.Find("with"), context);
        }
        if (const Yaml* parts = part.Find("parts")) {
            for (const Yaml& inner : parts->Items()) {
                ReadPart(inner, context);
            }
        }
        if (const Yaml* variants = part.Find("variants")) {
            int index = 0;
            for (const Yaml& variant : variants->Items()) {
                // Entries of a list are called `variant0`, `variant1` and so on; those of a map go
                // by their keys.
                ReadPart(variant, context, variants->IsMap() ? variant.Key() : fmt::format("variant{}", index++));
            }
        }
    }

    void AddSolid(Shape shape, const Yaml& part, const Context& context)
    {
        // Colours are settled only here, with the scope of the part itself, so `colors` given
        // deeper than an inherited `color` still count.
        const auto resolve = [&](const Scope::NamedColor& written) {
            Scope::NamedColor paint = context.scope.Recolored(written);
            if (!paint.color) {
                part.Fail("no colour is called " + paint.name);
            }
            return paint;
        };
        const Scope::NamedColor paint = resolve(context.paint);
        Solid solid{std::move(shape), context.pose, context.carrier, paint.name, *paint.color, paint.shade};
        if (context.tip) {
            const Scope::NamedColor tip = resolve(*context.tip);
            // The paint's shade darkens the whole solid, tip included, so it is divided out here.
            // With 0.5 for the paint and 0.8 for the tip, the factor is 1.6, and 0.5 * 1.6 gives
            // 0.8 again.
            solid.tip = Shaded(*tip.color, tip.shade / paint.shade);
        }
        solid.finish = context.finish;
        // Kept with the solid, because its mesh is built later, when this stream is gone.
        solid.seed = static_cast<std::uint64_t>(random_.Int(0, std::numeric_limits<int>::max()));
        blueprint_.nodes[context.owner].solids.push_back(std::move(solid));
    }

    // Nodes are remembered by index, since adding one can move the others in memory.
    Blueprint blueprint_;
    // Used models draw from it too and do not seed it by their own names, so two uses of one model
    // can differ.
    Random random_;
};

} // namespace

std::optional<ModelSource> FindModelSource(std::string_view name)
{
    // A file that holds `models` is a collection and not a model itself, so the search goes on
    // below.
    if (const Yaml* file = FindLibraryFile("models", name); file && !file->Has("models")) {
        return ModelSource{std::string(name), file, file};
    }
    // Here the folder part of the name finds the file and its last word the entry. The result only
    // points into the loaded file, which must outlive it.
    const Yaml* file = FindLibraryFile("models", FolderOf(name));
    const Yaml* models = file ? file->Find("models") : nullptr;
    const Yaml* body = models ? models->Find(LastWordOf(name)) : nullptr;
    return body ? std::optional(ModelSource{std::string(name), body, file}) : std::nullopt;
}

Blueprint ReadBlueprint(const ModelSource& source)
{
    // The solids are left in their nodes, where AttachMeshes takes them up.
    return BlueprintReader().Read(source);
}

} // namespace engine
