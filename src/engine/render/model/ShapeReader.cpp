/*
 * Turns one part of a model file into a Shape. ReadShape looks for the one key of kForms that the
 * part has, and that row then steers the rest: how ReadMeasures takes the numbers in, and which
 * side and segment counts hold when the part gives none. Other settings keep the defaults of Shape
 * unless the part names them. Counts out of range, too few rows and a second shape are reported
 * through Fail on the node concerned.
 */
#include "engine/render/model/ShapeReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

using Kind = Shape::Kind;

/// How a kind of shape is written: one list of numbers, or several rows of them.
struct Form {
    std::string_view key;
    Kind kind;
    // The limits for one list, or for each row where leastRows is above 0. A least of 1 also makes
    // ReadMeasures read the key as a vector, without consulting mostNumbers.
    std::size_t leastNumbers;
    std::size_t mostNumbers;
    std::size_t leastRows;
    int sides;
    int segments;
};

constexpr std::array kForms{
    Form{"box", Kind::Box, 1, 3, 0, 4, 1},     Form{"cylinder", Kind::Cylinder, 2, 3, 0, 8, 1},
    Form{"cone", Kind::Cone, 2, 2, 0, 6, 1},   Form{"ball", Kind::Ball, 1, 3, 0, 8, 4},
    Form{"dome", Kind::Dome, 1, 3, 0, 8, 3},   Form{"torus", Kind::Torus, 2, 3, 0, 8, 4},
    Form{"lathe", Kind::Lathe, 2, 2, 2, 8, 1}, Form{"loft", Kind::Loft, 3, 5, 2, 8, 1},
    Form{"limb", Kind::Limb, 3, 3, 2, 6, 1},   Form{"extrude", Kind::Extrude, 2, 2, 3, 4, 1},
    Form{"leaf", Kind::Leaf, 2, 2, 0, 4, 3},   Form{"face", Kind::Face, 3, 3, 3, 4, 1},
    Form{"plane", Kind::Plane, 2, 2, 0, 4, 1},
};

constexpr int kMostDivisions = 64;

int ReadDivisions(const Yaml& part, const Scope& scope, std::string_view key, int least, int fallback)
{
    const Yaml* node = part.Find(key);
    const int count = node ? RoundToInt(scope.Number(*node)) : fallback;
    // Only a written count is checked; the fallback from the table passes as it is.
    if (node && (count < least || count > kMostDivisions)) {
        node->Fail(fmt::format("expected {} to {}", least, kMostDivisions));
    }
    return count;
}

Vec2 ReadPair(const Yaml& part, const Scope& scope, std::string_view key, Vec2 fallback)
{
    const Yaml* node = part.Find(key);
    if (!node) {
        return fallback;
    }
    const std::vector<float> numbers = scope.Numbers(*node, 1, 2);
    // With one number, front and back are the same element, so 0.5 gives {0.5, 0.5}.
    return {numbers.front(), numbers.back()};
}

void ReadMeasures(Shape& shape, const Form& form, const Yaml& part, const Scope& scope)
{
    const Yaml& measures = part[form.key];
    if (form.leastNumbers == 1) {
        const Vec3 size = scope.Vector(part, form.key, {});
        shape.size = {size.x, size.y, size.z};
    } else if (form.leastRows == 0) {
        shape.size = scope.Numbers(measures, form.leastNumbers, form.mostNumbers);
    } else {
        for (const Yaml& row : measures.Items()) {
            shape.rows.push_back(scope.Numbers(row, form.leastNumbers, form.mostNumbers));
        }
        if (shape.rows.size() < form.leastRows) {
            measures.Fail(fmt::format("expected at least {} points", form.leastRows));
        }
    }
    if (form.kind == Kind::Limb) {
        shape.radii = scope.Numbers(part["radius"], 1, kMostDivisions);
    }
}

} // namespace

Shape::Axis ReadAxis(const Yaml& node)
{
    const auto name = node.As<std::string>();
    if (name != "x" && name != "y" && name != "z") {
        node.Fail("expected x, y or z");
    }
    // Relies on Axis listing X, Y and Z in the order of the letters: 'z' - 'x' is 2, which is
    // Axis::Z.
    return static_cast<Shape::Axis>(name[0] - 'x');
}

std::optional<Shape> ReadShape(const Yaml& part, const Scope& scope)
{
    const auto isGiven = [&](const Form& form) { return part.Has(form.key); };
    const auto form = std::ranges::find_if(kForms, isGiven);
    if (form == kForms.end()) {
        return std::nullopt;
    }
    // The rows before the match are known to be absent, so only the later ones are searched. A
    // part with both box and ball matches box above and is caught here by ball.
    if (std::any_of(form + 1, kForms.end(), isGiven)) {
        part.Fail("a part has only one shape");
    }

    Shape shape{.kind = form->kind};
    ReadMeasures(shape, *form, part, scope);
    const Shape::Axis usualAxis = form->kind == Kind::Extrude ? Shape::Axis::Z : Shape::Axis::Y;
    shape.axis = part.Has("axis") ? ReadAxis(part["axis"]) : usualAxis;
    shape.arc = scope.Number(part, "arc", shape.arc);
    // An arc lowers the least count from 3 to 1, so 2 sides are accepted only together with an
    // arc.
    shape.sides = ReadDivisions(part, scope, "sides", part.Has("arc") ? 1 : 3, form->sides);
    shape.segments = ReadDivisions(part, scope, "segments", 1, form->segments);
    shape.bevel = scope.Number(part, "bevel", 0);
    shape.round = scope.Number(part, "round", 0);
    shape.taper = ReadPair(part, scope, "taper", shape.taper);
    shape.lean = ReadPair(part, scope, "lean", shape.lean);
    shape.depth = scope.Number(part, "depth", shape.depth);
    shape.flat = scope.Number(part, "flat", shape.flat);
    shape.square = scope.Number(part, "square", 0);
    shape.bend = scope.Number(part, "bend", 0);
    shape.fold = scope.Number(part, "fold", 0);
    shape.notch = scope.Number(part, "notch", 0);
    // The value decides here, so an open of 0 keeps the lids, whereas for "on" its mere presence
    // counts.
    shape.open = scope.Number(part, "open", 0) != 0;
    shape.standing = part.Has("on");
    return shape;
}

} // namespace engine
