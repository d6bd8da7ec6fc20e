/*
 * Gives the words of a model file their meaning at one place. Inside opens a scope for a model,
 * and Count, Define and Recolor then add to it; the reading methods look names up in what has
 * gathered so far, so the order of these calls matters. Scopes made from one another share the
 * random generator and the recolourings, but parameters do not pass from one model into another
 * unless they are handed over. Paint and Model, and Recolor through Paint, need a scope that
 * Inside has made, as they look at the model being read.
 */
#include "engine/render/model/Scope.h"

#include "engine/platform/Strings.h"
#include "engine/render/Library.h"
#include "engine/render/model/Palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool IsNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c));
}

std::string_view LeadingName(std::string_view text)
{
    return {text.begin(), std::ranges::find_if_not(text, IsNameCharacter)};
}

} // namespace

Scope Scope::Inside(const ModelSource& model, const Yaml* with) const
{
    Scope inner(*random_);
    inner.model_ = model;
    inner.recolorings_ = recolorings_;
    const Yaml* params = model.body->Find("params");
    for (const Yaml& given : with ? with->Items() : std::vector<Yaml>{}) {
        // A misspelt parameter fails here instead of being silently ignored.
        if (!params || !params->Has(given.Key())) {
            given.Fail(fmt::format("{} has no parameter \"{}\"", model.name, given.Key()));
        }
    }
    if (params) {
        for (const Yaml& param : params->Items()) {
            const Yaml* given = with ? with->Find(param.Key()) : nullptr;
            // A given value is worked out in the scope of the user, a default in the new one,
            // where the parameters before it are already known. With "height: 2" and "half:
            // height/2", giving a height of 3 makes half 1.5. The counters of a repeat outside are
            // not visible in either default.
            inner.variables_[param.Key()] = given ? Value(*given) : inner.Value(param);
        }
    }
    return inner;
}

/// Text that starts with a word that is no number's name is a word; anything else is worked out.
Variables::mapped_type Scope::Value(const Yaml& node) const
{
    const std::string text = Text(node);
    const std::string_view first = LeadingName(text);
    const auto known = variables_.find(first);
    // A bare name passes its value on unchanged. Evaluating it would turn a word into 0 or 1.
    if (known != variables_.end() && first == text) {
        return known->second;
    }
    // "oak/table" is a word while nothing is called oak, whereas "height/2" is worked out once
    // there is a height. A bracket marks a function, so "sin(30)" is a number but "sin 30" is a
    // word. Empty text is not a word and fails in Evaluate.
    const bool isWord = (text.starts_with('_') || std::isalpha(static_cast<unsigned char>(text[0]))) &&
                        known == variables_.end() && text != "true" && text != "false" &&
                        text.find('(') == std::string::npos;
    return isWord ? Variables::mapped_type(text) : Evaluate(text, variables_, *random_, node);
}

void Scope::Count(int index, int count)
{
    // Each round needs a fresh copy of the surrounding scope: a second call on the same one would
    // take the previous round's i for an outer counter. Just one outer counter is kept, and n is
    // that of the innermost repeat.
    if (const auto outer = variables_.find("i"); outer != variables_.end()) {
        variables_["j"] = outer->second;
    }
    variables_["i"] = static_cast<float>(index);
    variables_["n"] = static_cast<float>(count);
}

void Scope::Define(const Yaml& values)
{
    for (const Yaml& value : values.Items()) {
        // The right side is worked out before the entry is made, so "x: x+1" builds on the old x,
        // and later lines can use earlier ones.
        variables_[value.Key()] = Value(value);
    }
}

void Scope::Recolor(const Yaml& colors)
{
    Recoloring recoloring;
    for (const Yaml& color : colors.Items()) {
        // Resolved now, with the parameters and palette of this place, because the colours will be
        // used inside other models that have different ones.
        recoloring[color.Key()] = Paint(color);
    }
    recolorings_.push_back(std::make_shared<Recoloring>(std::move(recoloring)));
}

float Scope::Number(const Yaml& node) const
{
    // "$name" is not replaced here; parameters are written by their bare names.
    return Evaluate(node.As<std::string>(), variables_, *random_, node);
}

float Scope::Number(const Yaml& map, std::string_view key, float fallback) const
{
    const Yaml* node = map.Find(key);
    return node ? Number(*node) : fallback;
}

std::vector<float> Scope::Numbers(const Yaml& node, std::size_t least, std::size_t most) const
{
    std::vector<float> numbers;
    if (node.IsList()) {
        for (const Yaml& item : node.Items()) {
            numbers.push_back(Number(item));
        }
    } else {
        numbers.push_back(Number(node));
    }
    if (numbers.size() < least || numbers.size() > most) {
        node.Fail(least == most ? fmt::format("expected {} numbers", least)
                                : fmt::format("expected {} to {} numbers", least, most));
    }
    return numbers;
}

Vec3 Scope::Vector(const Yaml& map, std::string_view key, Vec3 fallback) const
{
    const Yaml* node = map.Find(key);
    if (!node || !node->IsList()) {
        // Evaluated once, so "0.8~1.2" scales all three axes alike, while a list draws separately
        // for each.
        return node ? Vec3(Number(*node)) : fallback;
    }
    const std::vector<float> numbers = Numbers(*node, 3, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

std::string Scope::Text(const Yaml& node) const
{
    auto text = node.As<std::string>();
    // The name after "$" ends at the first character that is neither letter nor digit: with kind
    // set to oak, "$kind_red" becomes "oak_red". The search goes on from the same spot, so a "$"
    // right behind an empty value is found too.
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
        const std::string name(LeadingName(std::string_view(text).substr(at + 1)));
        const auto found = variables_.find(name);
        if (found == variables_.end()) {
            node.Fail(fmt::format("there is no parameter \"{}\"", name));
        }
        const float* number = std::get_if<float>(&found->second);
        text.replace(at, name.size() + 1, number ? FloatText(*number) : std::get<std::string>(found->second));
    }
    return text;
}

Scope::NamedColor Scope::Paint(const Yaml& node) const
{
    const engine::Paint written = ReadPaint(node);
    NamedColor paint{written.name, written.color, Evaluate(written.factor, variables_, *random_, node)};
    // The later owner wins: the model's own palette goes before that of its file, and both before
    // the common one. Entries are read by ReadColor, so their factors cannot use parameters. A
    // name found nowhere leaves the colour empty.
    for (const Yaml* owner : {model_->file, model_->body}) {
        const Yaml* palette = owner->Find("palette");
        if (const Yaml* own = palette ? palette->Find(paint.name) : nullptr) {
            paint.color = ReadColor(*own);
        }
    }
    return paint;
}

Scope::NamedColor Scope::Recolored(NamedColor paint) const
{
    // From the innermost outward, each step looking for the name the last one left. If wood
    // becomes "red*0.5" inside and red becomes "blue*0.8" outside, wood ends as blue with a shade
    // of 0.4. A plain "#rrggbb" has no name, so the old one stays and outer recolourings still
    // apply.
    for (auto recoloring = recolorings_.rbegin(); recoloring != recolorings_.rend(); ++recoloring) {
        if (const auto found = (*recoloring)->find(paint.name); found != (*recoloring)->end()) {
            const NamedColor& other = found->second;
            paint = {other.name.empty() ? paint.name : other.name, other.color, paint.shade * other.shade};
        }
    }
    return paint;
}

ModelSource Scope::Model(const Yaml& node) const
{
    const std::string name = Text(node);
    // The neighbour in the same folder is tried first and hides a model whose full name is the
    // same text.
    std::optional<ModelSource> source = FindModelSource(fmt::format("{}/{}", FolderOf(model_->name), name));
    source = source ? source : FindModelSource(name);
    if (!source) {
        node.Fail("there is no model " + name);
    }
    return *source;
}

} // namespace engine
