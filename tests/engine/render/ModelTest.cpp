/*
 * Builds small models from YAML text and measures the result by signed volume, triangle count,
 * extent and the places of named objects. Apart from the last test, they go through Build, which
 * must attach the meshes to the blueprint before it builds the objects. Later tests merge built
 * objects into one mesh, provoke errors, and load models by name.
 */
#include "engine/render/Model.h"

#include "engine/platform/Assets.h"
#include "engine/render/Measure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/model/Blueprint.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

void Build(SceneObject& root, const std::string& text)
{
    // Errors carry this file name; the test of mistakes looks for "test.yaml:2".
    const Yaml file = Yaml::Parse(text, "test.yaml");
    Blueprint blueprint = ReadBlueprint({"test", &file, &file});
    AttachMeshes(blueprint);
    BuildModel(root, blueprint);
}

Geometry GeometryOf(const SceneObject& object)
{
    return *object.Get<MeshRenderer>().mesh.Pieces().front().geometry();
}

void ExpectNear(Vec3 actual, Vec3 expected)
{
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

/// Only a closed surface that faces outward gives the same, positive volume from every point.
float VolumeSeenFrom(const Geometry& geometry, Vec3 point)
{
    float volume = 0;
    // Sums the signed tetrahedra between POINT and each triangle. A triangle facing away from the
    // point adds and one facing it subtracts, so a hole makes the sum depend on the point.
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return geometry.vertices[geometry.indices[i + k]].position - point; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Model, SolidsAreClosedAndFaceOutward)
{
    // With four sides a radius of 1 gives a 2 by 2 square, so the cylinder holds 4 * 3 = 12 and
    // the cone a third of that. The torus is a 5 by 5 square less a 3 by 3 one, 1 high: 16. The
    // loft's shift of 5 shears it without changing 2 * 1 * 3. The last two outlines are a square
    // less a notch, 3 * 2, wound opposite ways.
    const std::pair<std::string, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 2, round: 0.5, mirror: x", 14},
        {"box: 2, bevel: 1", 4.0f / 3},
        {"cylinder: [1, 3], sides: 4, axis: z", 12},
        {"cone: [1, 3], sides: 4, axis: x", 4},
        {"ball: 1, sides: 4, segments: 2", 8.0f / 3},
        {"torus: [2, 0.5], sides: 4", 16},
        {"cylinder: [1, 1], arc: 180, sides: 2", 1},
        {"lathe: [[1, 2], [1, 0]], sides: 4", 8},
        {"loft: [[0, 2, 1], [3, 2, 1, 5]], sides: 4, axis: z", 6},
        {"limb: [[0, 0, 0], [3, 4, 0]], radius: 0.5, sides: 4", 5},
        {"extrude: [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]], depth: 2", 6},
        {"extrude: [[2, 0], [2, 2], [1, 1], [0, 2], [0, 0]], depth: 2, axis: x, scale: [1, -1, 1]", 6},
    };
    for (const auto& [part, volume] : cases) {
        SceneObject root("root");
        Build(root, "parts: [{" + part + "}]");
        EXPECT_NEAR(VolumeSeenFrom(GeometryOf(root), Vec3(0)), volume, 0.01f) << part;
        EXPECT_NEAR(VolumeSeenFrom(GeometryOf(root), {5, -3, 7}), volume, 0.01f) << part;
    }
}

TEST(Model, OnlyTrianglesThatCanNeverBeSeenAreDropped)
{
    // A box has 12 triangles. Standing on the other, it loses the two of its bottom: 24 - 2 = 22.
    // On another bone it is kept, since that bone may carry it out. The open cylinder has four
    // walls of two triangles, counted for both faces: 16 + 12 = 28.
    const std::pair<std::string, int> cases[] = {
        {"{box: 2}, {box: 1}", 12},
        {"{box: 2}, {box: 1, on: [0, 1, 0]}", 22},
        {"{box: [1, 1, 4]}, {box: 2}", 24},
        {"{box: 2}, {box: 1, bone: arm}", 24},
        {"{box: 2, color: '#00000000'}, {box: 1}", 12},
        {"{cylinder: [1, 2], sides: 4, open: true}, {box: 1}", 28},
    };
    for (const auto& [parts, triangles] : cases) {
        SceneObject root("root");
        Build(root, "bones: {arm: {at: [0, 0, 0]}}\nparts: [" + parts + "]");
        EXPECT_EQ(TriangleCount(root), triangles) << parts;
    }
}

TEST(Model, RepeatsUsesAndSumsPlaceTheParts)
{
    SceneObject root("root");
    Build(root, R"(
params: {size: 2, kind: palm}
parts:
  - {box: [1, size*(i+1), 1], on: [0, 0, 0], repeat: 3, step: [2, 0, 0], if: i != 2}
  - {object: ring, parts: [{box: 1, around: 4, at: [0, 0, 3]}]}
  - {object: tree, use: samples/$kind, with: {height: size*5}, colors: {bark: red*0.5}, off: true})");

    ExpectNear(ExtentOf(root.Child(0)).Size(), {7, 1, 7});
    root.Child(0).SetActive(false);
    // With the ring switched off and the tree off from the start, only the repeated boxes count: i
    // = 1 stands at x = 2 and is 2 * 2 high, and i = 2 is left out.
    ExpectNear(ExtentOf(root).max, {2.5f, 4, 0.5f});
    // An object that is off is skipped under its parent but still measured when asked for
    // directly.
    EXPECT_GT(ExtentOf(root.Child(1)).max.y, 10);
    EXPECT_EQ(GeometryOf(root.Child(1)).paints.front(), "red");
    EXPECT_LT(GeometryOf(root.Child(1)).vertices.front().shade, 0.56f);
}

constexpr const char* kFigure = R"(
bones:
  hips: {at: [0, 1, 0], turn: [0, 90, 0]}
  armL: {parent: hips, at: [-1, 2, 0], mirror: x}
parts:
  - {object: sleeves, parts: [{box: 1, at: [-2, 2, 0], bone: armL, mirror: x}]}
  - {marker: handL, bone: armL, at: [-3, 2, 0], mirror: x}
  - {variants: {cap: {box: 1, at: [0, 3, 0], bone: hips}, crown: {box: 1, at: [0, 9, 0], bone: hips}}})";

TEST(Model, BonesCarryTheirPartsAndMarkersEvenAfterCombining)
{
    World world;
    SceneObject& figure = world.Top().AddChild("figure");
    Build(figure, kFigure);
    std::vector<std::string> names;
    for (const SceneObject* child : figure.Children()) {
        names.push_back(child->Name());
    }
    EXPECT_THAT(names, testing::ElementsAre("hips", "sleeves", "cap", "crown"));

    figure.FindChild("cap")->SetActive(true);
    // What hangs on a marker keeps its own mesh, so the weapon is shown beside the merged one.
    const SceneObject& weapon = AddModel(*figure.FindDescendant("handL"), "samples/palm");
    const MeshRenderer& merged = CombineFigureMeshes(figure, figure.AddChild("Combined Mesh"));
    EXPECT_THAT(ShownMeshes(figure), testing::ElementsAre(weapon.Find<MeshRenderer>(), &merged));
    // The mirrored sleeve reaches x = 2.5 and the cap y = 3.5; the crown at 9 would show here if
    // variants did not start switched off.
    ExpectNear(ExtentOf(merged.Object()).max, {2.5f, 3.5f, 0.5f});

    figure.FindDescendant("armR")->Turn({0, 0, 90});
    // The hand starts at (3, 2, 0), 2 to the side of the arm at (1, 2, 0), and the quarter turn
    // swings it to 2 above.
    ExpectNear(figure.FindDescendant("handR")->Position(), {1, 4, 0});
    ExpectNear(ExtentOf(merged.Object()).max, {1.5f, 3.5f, 0.5f});
}

TEST(Model, CombiningKeepsPlacesAndMaterialsAndSkipsWhatIsOff)
{
    World world;
    SceneObject& holder = world.Top().AddChild("holder", {10, 0, 0});
    for (const float z : {0.0f, 4.0f, 8.0f}) {
        Build(holder.AddChild("crate", {0, 0, z}), "box: 1");
    }
    PaintModel(holder.Child(1), Material("tan", {}));
    holder.Child(2).SetActive(false);

    const MeshRenderer& merged =
        CombineStillMeshes({{Ref<SceneObject>(holder)}}, world.Top().AddChild("all", {0, 5, 0}));
    // The place of the new object, 5 up, must not move the crates, and the one at z = 8 is off, so
    // z ends at 4 + 0.5.
    ExpectNear(ExtentOf(merged.Object()).max, {10.5f, 0.5f, 4.5f});
    EXPECT_EQ(merged.materials.at(1).Name(), "tan");
    EXPECT_EQ(TriangleCount(holder), 0);
}

TEST(Model, AMistakeIsReportedWithItsLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"{box: 1, colour: red}", "colour"},     {"{box: 1, color: mauve}", "mauve"},
        {"{box: [1, 2]}", "3 numbers"},          {"{ball: wide/2}", "wide"},
        {"{ball: 1/0}", "not a number"},         {"{box: 1, bone: tail}", "tail"},
        {"{use: nothing/here}", "nothing/here"}, {"{use: samples/palm, with: {age: 3}}", "age"},
    };
    for (const auto& [part, word] : cases) {
        SceneObject root("root");
        // The part stands on the second line of the text, and a fault in a used model's name or
        // parameters is reported there too.
        EXPECT_THAT([&] { Build(root, "parts:\n  - " + part); },
                    testing::ThrowsMessage<AssetError>(
                        testing::AllOf(testing::HasSubstr("test.yaml:2"), testing::HasSubstr(word))));
    }
}

TEST(Model, EveryModelOfTheGameBuilds)
{
    for (const std::string& name : ListModels()) {
        SceneObject root(name);
        ASSERT_NO_THROW(BuildModel(root, name)) << name;
        for (const MeshRenderer* renderer : root.FindAllInChildren<MeshRenderer>()) {
            EXPECT_FALSE(renderer->mesh.Pieces().at(0).geometry()->indices.empty()) << name;
            EXPECT_LE(renderer->bones.size(), MeshRenderer::kMaxBones) << name;
        }
    }
}

} // namespace
} // namespace engine
