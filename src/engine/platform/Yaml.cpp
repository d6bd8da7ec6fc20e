#include "engine/platform/Yaml.h"

#include "engine/platform/Assets.h"
#include "engine/platform/HexColor.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

struct Yaml::Node {
    YAML::NodeType::value type;
    std::shared_ptr<const std::string> file;
    int line;
    std::string key;
    std::string scalar;
    std::vector<Yaml> items;
};

/// Turns the library's tree into ours, which is quicker to search.
class YamlReader {
public:
    explicit YamlReader(std::string_view file) : file_(std::make_shared<std::string>(file)) {}

    Yaml Read(const YAML::Node& source, std::string key) const
    {
        Yaml::Node node{source.Type(), file_, source.Mark().line + 1, std::move(key), source.Scalar(), {}};
        node.items.reserve(source.size());
        for (const auto& entry : source) {
            Yaml item = source.IsMap() ? Read(entry.second, entry.first.Scalar()) : Read(entry, "");
            if (source.IsMap() && std::ranges::count(node.items, item.Key(), &Yaml::Key) != 0) {
                item.Fail(fmt::format("\"{}\" is given twice", item.Key()));
            }
            node.items.push_back(std::move(item));
        }
        return Yaml(std::make_shared<Yaml::Node>(std::move(node)));
    }

private:
    std::shared_ptr<const std::string> file_;
};

namespace {

template <class Number>
bool ParseNumber(std::string_view text, Number& value)
{
    text.remove_prefix(text.starts_with('+') ? 1 : 0);
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end();
}

template <class Vector>
Vector ReadVector(const Yaml& node)
{
    if (!node.IsList() || std::ssize(node.Items()) != Vector::length()) {
        node.Fail(fmt::format("expected a list of {} numbers", Vector::length()));
    }
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) {
        vector[i] = node.Items()[i].As<float>();
    }
    return vector;
}

} // namespace

Yaml Yaml::Load(std::string_view path)
{
    const std::optional<std::string> text = ReadAsset(path);
    if (!text) {
        throw AssetError(path, 1, "the file cannot be read");
    }
    return Parse(*text, path);
}

Yaml Yaml::Parse(const std::string& text, std::string_view fileName)
{
    try {
        return YamlReader(fileName).Read(YAML::Load(text), "");
    } catch (const YAML::Exception& error) {
        throw AssetError(fileName, error.mark.line + 1, error.msg);
    }
}

bool Yaml::IsScalar() const
{
    return node_->type == YAML::NodeType::Scalar;
}

bool Yaml::IsList() const
{
    return node_->type == YAML::NodeType::Sequence;
}

bool Yaml::IsMap() const
{
    return node_->type == YAML::NodeType::Map;
}

template <>
std::string Yaml::As() const
{
    return Scalar();
}

template <>
bool Yaml::As() const
{
    if (Scalar() != "true" && Scalar() != "false") {
        Fail("expected true or false");
    }
    return Scalar() == "true";
}

template <>
int Yaml::As() const
{
    int value = 0;
    if (!ParseNumber(Scalar(), value)) {
        Fail(fmt::format("expected a whole number, not \"{}\"", Scalar()));
    }
    return value;
}

template <>
float Yaml::As() const
{
    float value = 0;
    if (!ParseNumber(Scalar(), value) || !std::isfinite(value)) {
        Fail(fmt::format("expected a number, not \"{}\"", Scalar()));
    }
    return value;
}

template <>
Vec2 Yaml::As() const
{
    return ReadVector<Vec2>(*this);
}

template <>
Vec3 Yaml::As() const
{
    return ReadVector<Vec3>(*this);
}

template <>
Color Yaml::As() const
{
    const std::optional<Color> color = ParseHexColor(Scalar());
    if (!color) {
        Fail("expected a colour such as \"#rrggbb\"");
    }
    return *color;
}

const std::vector<Yaml>& Yaml::Items() const
{
    if (IsScalar()) {
        Fail("expected a list or a map");
    }
    return node_->items;
}

const std::string& Yaml::Key() const
{
    return node_->key;
}

const Yaml* Yaml::Find(std::string_view key) const
{
    const auto found = std::ranges::find(node_->items, key, &Yaml::Key);
    return found == node_->items.end() ? nullptr : &*found;
}

const Yaml& Yaml::operator[](std::string_view key) const
{
    const Yaml* value = Find(key);
    if (!value) {
        Fail(fmt::format("\"{}\" is missing", key));
    }
    return *value;
}

void Yaml::AllowOnly(std::initializer_list<std::string_view> keys) const
{
    for (const Yaml& item : Items()) {
        if (std::ranges::find(keys, item.Key()) == keys.end()) {
            item.Fail(fmt::format("unknown key \"{}\"", item.Key()));
        }
    }
}

void Yaml::Fail(std::string_view reason) const
{
    throw AssetError(*node_->file, node_->line, reason);
}

const std::string& Yaml::Scalar() const
{
    if (!IsScalar()) {
        Fail("expected a single value");
    }
    return node_->scalar;
}

} // namespace engine
