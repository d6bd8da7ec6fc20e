/*
 * Turns the map's files into one flat list of coloured quads and draws those in view. The first
 * draw builds a Painting, in which land facets, curved lines and little pictures all pass through
 * AddPolygon to be cut into patches. The list's order is the paint order, since every patch lies
 * at z = 0. After that the list stays unchanged, and a draw only tests each patch's box against
 * the view.
 */
#include "scenes/map/MapArt.h"

#include "engine/platform/Assets.h"
#include "engine/platform/Yaml.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadBatch.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

namespace game::scenes {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;
using engine::Yaml;

namespace {

using Points = std::vector<Vec2>;

/// A quad, or a triangle whose last corner is doubled.
struct Patch {
    std::array<Vec2, 4> corners;
    Color color;
    Rect bounds;
};

struct Stroke {
    Color color;
    float width;
    /// A dashed stroke leaves out every other step.
    bool dashed = false;
};

constexpr Stroke kRiverBank{Color::FromHex(0x3f8f62), 0.17f};
constexpr Stroke kRiver{Color::FromHex(0x52cfd2), 0.11f};
constexpr Stroke kFrontier{Color::FromHex(0xb5382c), 0.06f, true};
constexpr Stroke kBorder{Color::FromHex(0xf4f1e6).WithAlpha(0.7f), 0.04f, true};
constexpr Stroke kVerge{Color::FromHex(0x86683c), 0.17f};
constexpr Stroke kRoad{Color::FromHex(0xf3dfa6), 0.12f};
constexpr Stroke kRoadMarks{Color::FromHex(0xc9a45e), 0.022f, true};

// The lengths of the steps in which lines are drawn, which are those of their dashes too.
constexpr float kRiverStep = 0.16f;
constexpr float kBorderStep = 0.14f;
constexpr float kRoadStep = 0.11f;

/// Walks a Catmull-Rom curve through the points in short steps.
Points Smoothed(const Points& points, float step)
{
    const int last = static_cast<int>(points.size()) - 1;
    Points curve;
    for (int index = 0; index < last; ++index) {
        const Vec2 a = points.at(std::max(index - 1, 0));
        const Vec2 b = points.at(index);
        const Vec2 c = points.at(index + 1);
        const Vec2 d = points.at(std::min(index + 2, last));
        // The span is cut into whole steps near the wanted length: a distance of 1 at a step of
        // 0.16 gives 6 steps. Points that coincide still get one.
        const int steps = std::max(1, engine::RoundToInt(glm::distance(b, c) / step));
        // t stops short of 1, as the next span starts at that point. The last point is added after
        // the loop, so the list must not be empty.
        for (int done = 0; done < steps; ++done) {
            const float t = static_cast<float>(done) / static_cast<float>(steps);
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

/// Lights a facet from the north-west.
Color Shaded(Color color, Vec3 a, Vec3 b, Vec3 c)
{
    constexpr float kContrast = 0.2f;
    const Vec3 normal = engine::Normalized(glm::cross(b - a, c - a));
    // The sign makes the result the same whichever way round the corners run. Flat ground keeps
    // its colour, and a normal of (-0.6, 0, 0.8) gives 1.12.
    const float light = 1 + kContrast * (normal.y - normal.x) * glm::sign(normal.z);
    return color * Color{light, light, light, 1};
}

/// Everything on the map, back to front.
class Painting {
public:
    Painting()
    {
        const Yaml look = Yaml::Load("map/look.yaml");
        const Yaml features = Yaml::Load("map/features.yaml");
        // The order of these calls is the order of painting: roads cross over rivers, and scenery
        // stands on top.
        AddTerrain(look["ground"]);
        AddLines(features["rivers"], kRiverStep, {kRiverBank, kRiver});
        AddLines(features["borders"], kBorderStep, {kBorder});
        AddLines(features["frontiers"], kBorderStep, {kFrontier});
        AddLines(features["roads"], kRoadStep, {kVerge, kRoad, kRoadMarks});
        AddScenery(features["scenery"], look["pictures"]);
    }

    const std::vector<Patch>& Patches() const { return patches_; }

private:
    void AddPolygon(const Points& convex, Color color)
    {
        // A fan from the first corner, two triangles to a patch, so the outline must be convex.
        // Five corners give 0-1-2-3 and 0-3-4-4; fewer than three give nothing.
        for (std::size_t next = 1; next + 1 < convex.size(); next += 2) {
            const Vec2 fourth = convex.at(std::min(next + 2, convex.size() - 1));
            Patch patch{{convex.front(), convex.at(next), convex.at(next + 1), fourth}, color, {fourth, fourth}};
            for (const Vec2& corner : patch.corners) {
                patch.bounds = {glm::min(patch.bounds.min, corner), glm::max(patch.bounds.max, corner)};
            }
            patches_.push_back(patch);
        }
    }

    void AddTerrain(const Yaml& colors)
    {
        std::istringstream file(engine::ReadAsset("map/terrain.obj").value());
        std::vector<Vec3> vertices;
        Color color;
        for (std::string word; file >> word;) {
            if (word == "v") {
                Vec3& vertex = vertices.emplace_back();
                file >> vertex.x >> vertex.y >> vertex.z;
            } else if (word == "usemtl") {
                file >> word;
                color = colors.Get<Color>(word);
            } else if (word == "f") {
                std::array<Vec3, 3> facet;
                for (Vec3& corner : facet) {
                    std::size_t number = 0;
                    file >> number;
                    // The file counts vertices from 1 and must list them before the facets that
                    // use them. A number that can't be read stays 0, and at() then throws.
                    corner = vertices.at(number - 1);
                }
                AddPolygon({facet.begin(), facet.end()}, Shaded(color, facet[0], facet[1], facet[2]));
            } else {
                std::getline(file, word);
            }
        }
    }

    void AddLines(const Yaml& lines, float step, std::initializer_list<Stroke> strokes)
    {
        // Each stroke runs through every line before the next begins, so where two rivers meet no
        // bank is painted across the water.
        for (const Stroke& stroke : strokes) {
            for (const Yaml& line : lines.Items()) {
                AddStroke(Smoothed(line.AsList<Vec2>(), step), stroke);
            }
        }
    }

    void AddStroke(const Points& line, const Stroke& stroke)
    {
        const auto sideAt = [&](std::size_t index) {
            // The direction runs between the points on both sides, or along the single step at an
            // end. Neighbouring pieces share these corners, so a bend shows no gap.
            const Vec2 along = line.at(std::min(index + 1, line.size() - 1)) - line.at(index > 0 ? index - 1 : 0);
            return Vec2(engine::Normalized({-along.y, along.x, 0})) * stroke.width / 2.0f;
        };
        for (std::size_t index = 0; index + 1 < line.size(); index += stroke.dashed ? 2 : 1) {
            const Vec2 from = line.at(index);
            const Vec2 to = line.at(index + 1);
            AddPolygon({from - sideAt(index), to - sideAt(index + 1), to + sideAt(index + 1), from + sideAt(index)},
                       stroke.color);
        }
    }

    void AddScenery(const Yaml& scenery, const Yaml& pictures)
    {
        std::vector<std::pair<Vec2, const Yaml*>> standing;
        for (const Yaml& kind : scenery.Items()) {
            for (const Vec2& foot : kind.AsList<Vec2>()) {
                standing.emplace_back(foot, &pictures[kind.Key()]);
            }
        }
        // North first, so that a picture further south covers those behind it; equal ones keep the
        // file's order.
        std::ranges::stable_sort(standing, std::greater(), [](const auto& entry) { return entry.first.y; });
        for (const auto& [foot, picture] : standing) {
            AddPicture(*picture, foot);
        }
    }

    void AddPicture(const Yaml& picture, Vec2 foot)
    {
        constexpr float kPictureUnit = 0.01f;
        for (const Yaml& polygon : picture.Items()) {
            const std::vector<Yaml>& values = polygon.Items();
            Points corners;
            // The first value is the colour, the rest are pairs of x and y in hundredths of a map
            // unit: with the foot at (3, 4), the pair 50, 100 becomes (3.5, 5).
            for (std::size_t x = 1; x + 1 < values.size(); x += 2) {
                corners.push_back(foot + kPictureUnit * Vec2(values.at(x).As<float>(), values.at(x + 1).As<float>()));
            }
            AddPolygon(corners, values.at(0).As<Color>());
        }
    }

    std::vector<Patch> patches_;
};

} // namespace

void MapArt::Draw(engine::QuadBatch& batch)
{
    // Built at the first draw and shared by every MapArt, so the files are read once.
    static const Painting painting;

    const engine::Camera& camera = *engine::Camera::Main();
    // The camera stands at a negative z, so this is its distance from the map's plane.
    const float distance = -camera.Object().Position().z;
    const Rect reach = batch.Reach();
    const Rect view{camera.ViewportToWorld(reach.min, distance), camera.ViewportToWorld(reach.max, distance)};

    batch.UseWorldSpace();
    for (const Patch& patch : painting.Patches()) {
        if (!patch.bounds.Intersection(view).IsEmpty()) {
            engine::Quad quad;
            std::ranges::transform(patch.corners, quad.corners.begin(), [](Vec2 corner) { return Vec3(corner, 0); });
            quad.colors.fill(patch.color);
            batch.Add({}, quad);
        }
    }
}

} // namespace game::scenes
