#pragma once

#include "engine/render/model/Blueprint.h"
#include "engine/render/model/Expression.h"

#include <span>

namespace engine {

/// What the words of a model file mean at one place in it: its parameters and its colours.
class Scope {
public:
    /// A colour with the palette name that a material can replace it by.
    struct NamedColor {
        std::string name;
        std::optional<Color> color;
        float shade = 1;
    };

    explicit Scope(Random& random) : random_(&random) {}

    /// The scope inside a model that is used from here, `with` some of its parameters set.
    Scope Inside(const ModelSource& model, const Yaml* with) const;
    /// Begins one round of a repeat; the counter of the repeat round it becomes j.
    void Count(int index, int count);
    /// Takes a map of further names for numbers.
    void Define(const Yaml& values);
    /// Takes a map of colours that replace others in everything read from now on.
    void Recolor(const Yaml& colors);

    float Number(const Yaml& node) const;
    float Number(const Yaml& map, std::string_view key, float fallback) const;
    /// A list of numbers, or a single one.
    std::vector<float> Numbers(const Yaml& node, std::size_t least, std::size_t most) const;
    /// Three numbers, or one for all three.
    Vec3 Vector(const Yaml& map, std::string_view key, Vec3 fallback) const;
    /// With each "$name" replaced by that parameter.
    std::string Text(const Yaml& node) const;

    /// What a colour means here, before any recolouring.
    NamedColor Paint(const Yaml& node) const;
    NamedColor Recolored(NamedColor paint) const;
    /// Finds a model by its full name, or beside the one being read.
    ModelSource Model(const Yaml& node) const;

private:
    using Recoloring = std::map<std::string, NamedColor>;

    Variables::mapped_type Value(const Yaml& node) const;

    Random* random_;
    std::optional<ModelSource> model_;
    Variables variables_;
    /// The outermost first.
    std::vector<std::shared_ptr<const Recoloring>> recolorings_;
};

} // namespace engine
