/*
 * Reads YAML text into a tree of immutable nodes and converts them to the engine's types on
 * request. Load and Parse run a YamlReader, which pulls events from libyaml one at a time and
 * builds the tree by recursion. Each node keeps its file name and line, so that the checks made
 * while reading and those made later by As, Items or operator[] end in the same kind of error
 * through Fail. Copying a Yaml shares its node.
 */
#include "engine/platform/Yaml.h"

#include "engine/platform/Assets.h"
#include "engine/platform/HexColor.h"

#include <fmt/format.h>
#include <yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace engine {

namespace {

enum class Shape { Empty, Scalar, List, Map };

} // namespace

// A map keeps its values in `items`, in the order written, with the key stored in each value; list
// entries have an empty key. The file name is shared by the nodes of a document, so a node still
// knows it after the reader is gone.
struct Yaml::Node {
    Shape shape;
    std::shared_ptr<const std::string> file;
    int line;
    std::string key;
    std::string scalar;
    std::vector<Yaml> items;
};

/// Builds our tree straight from the parser's events, which is far quicker than going through a tree of the
/// library's own.
class YamlReader {
public:
    YamlReader(const std::string& text, std::string_view file) : file_(std::make_shared<std::string>(file))
    {
        yaml_parser_initialize(&parser_);
        // The parser reads from this text without copying it, so the text must outlive the reader.
        yaml_parser_set_input_string(&parser_, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }
    YamlReader(const YamlReader&) = delete;
    YamlReader& operator=(const YamlReader&) = delete;
    ~YamlReader() { yaml_parser_delete(&parser_); }

    /// The first document; an empty text is an empty node.
    Yaml ReadDocument()
    {
        // The first event opens the stream. The next one opens a document, or ends the stream when
        // the text holds nothing but blanks or comments.
        Event stream(*this);
        Event document(*this);
        if (document.data.type != YAML_DOCUMENT_START_EVENT) {
            return Yaml(std::make_shared<Yaml::Node>(Yaml::Node{Shape::Empty, file_, 1, {}, {}, {}}));
        }
        Event root(*this);
        return Read(root.data, "");
    }

private:
    /// One event, released when it goes.
    struct Event {
        explicit Event(YamlReader& reader)
        {
            if (yaml_parser_parse(&reader.parser_, &data) == 0) {
                // libyaml counts lines from zero, and errors from one.
                throw AssetError(*reader.file_, static_cast<int>(reader.parser_.problem_mark.line) + 1,
                                 reader.parser_.problem != nullptr ? reader.parser_.problem : "cannot be read");
            }
        }
        Event(const Event&) = delete;
        Event& operator=(const Event&) = delete;
        ~Event() { yaml_event_delete(&data); }

        yaml_event_t data{};
    };

    static std::string_view Text(const yaml_char_t* text)
    {
        return text != nullptr ? reinterpret_cast<const char*>(text) : "";
    }

    /// Unquoted and untagged "~", "null" or nothing at all is an empty node.
    static bool IsEmpty(const yaml_event_t& scalar)
    {
        const std::string_view value(reinterpret_cast<const char*>(scalar.data.scalar.value),
                                     scalar.data.scalar.length);
        return scalar.data.scalar.tag == nullptr && scalar.data.scalar.style == YAML_PLAIN_SCALAR_STYLE &&
               (value.empty() || value == "~" || value == "null" || value == "Null" || value == "NULL");
    }

    // Turns an event into a node, pulling the further events that belong to it. A list or map is
    // read up to its closing event, so the caller goes on right behind the whole node.
    Yaml Read(const yaml_event_t& event, std::string key)
    {
        if (event.type == YAML_ALIAS_EVENT) {
            const auto anchored = anchors_.find(std::string(Text(event.data.alias.anchor)));
            if (anchored == anchors_.end()) {
                throw AssetError(*file_, static_cast<int>(event.start_mark.line) + 1, "unknown anchor");
            }
            // An alias gets its own node because its key differs from the anchored one. The copy
            // is shallow, since the items share their nodes, and it keeps the anchor's line, so
            // errors in it point to where the value is written.
            Yaml::Node copy = *anchored->second.node_;
            copy.key = std::move(key);
            return Yaml(std::make_shared<Yaml::Node>(std::move(copy)));
        }
        Yaml::Node node{Shape::Empty, file_, static_cast<int>(event.start_mark.line) + 1, std::move(key), {}, {}};
        std::string_view anchor;
        if (event.type == YAML_SCALAR_EVENT) {
            anchor = Text(event.data.scalar.anchor);
            if (!IsEmpty(event)) {
                node.shape = Shape::Scalar;
                node.scalar.assign(reinterpret_cast<const char*>(event.data.scalar.value), event.data.scalar.length);
            }
        } else if (event.type == YAML_SEQUENCE_START_EVENT) {
            anchor = Text(event.data.sequence_start.anchor);
            node.shape = Shape::List;
            while (std::optional<Yaml> item = ReadUnless(YAML_SEQUENCE_END_EVENT, "")) {
                node.items.push_back(std::move(*item));
            }
        } else if (event.type == YAML_MAPPING_START_EVENT) {
            anchor = Text(event.data.mapping_start.anchor);
            node.shape = Shape::Map;
            // Keys and values arrive in turn. A key that is not a scalar becomes the empty string,
            // and "<<" is a key like others, with no merging. The value's event must live until
            // Read returns, as Read looks into its data.
            while (std::optional<Yaml> key = ReadUnless(YAML_MAPPING_END_EVENT, "")) {
                Event value(*this);
                Yaml item = Read(value.data, key->IsScalar() ? key->Scalar() : std::string());
                if (std::ranges::count(node.items, item.Key(), &Yaml::Key) != 0) {
                    item.Fail(fmt::format("\"{}\" is given twice", item.Key()));
                }
                node.items.push_back(std::move(item));
            }
        }
        Yaml read(std::make_shared<Yaml::Node>(std::move(node)));
        // Recorded once the node is complete, so an alias inside its own anchor cannot form a
        // cycle. A later anchor of the same name replaces the earlier one for the aliases that
        // follow.
        if (!anchor.empty()) {
            anchors_.insert_or_assign(std::string(anchor), read);
        }
        return read;
    }

    /// The next node, or nothing at the event that closes the list or map.
    std::optional<Yaml> ReadUnless(yaml_event_type_t closing, std::string key)
    {
        Event event(*this);
        if (event.data.type == closing) {
            return std::nullopt;
        }
        return Read(event.data, std::move(key));
    }

    yaml_parser_t parser_{};
    std::shared_ptr<const std::string> file_;
    std::map<std::string, Yaml, std::less<>> anchors_;
};

namespace {

template <class Number>
bool ParseNumber(std::string_view text, Number& value)
{
    // std::from_chars does not take a leading plus, so one is removed: "+5" gives 5. The whole
    // text must be used up, so "12px" fails, and so does "1.5" for an int, which stops at the
    // point. The locale has no influence.
    text.remove_prefix(text.starts_with('+') ? 1 : 0);
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end();
}

template <class Vector>
Vector ReadVector(const Yaml& node)
{
    // The shape is checked too, because Items would also accept a map. A Vec2 takes [1, 2] and
    // refuses [1, 2, 3]; an entry that is no number fails with its own line.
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
    return YamlReader(text, fileName).ReadDocument();
}

bool Yaml::IsScalar() const
{
    return node_->shape == Shape::Scalar;
}

bool Yaml::IsList() const
{
    return node_->shape == Shape::List;
}

bool Yaml::IsMap() const
{
    return node_->shape == Shape::Map;
}

template <>
std::string Yaml::As() const
{
    return Scalar();
}

template <>
bool Yaml::As() const
{
    // Other spellings, such as "yes" or "True", are refused.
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
    // std::from_chars also reads "inf" and "nan", which are refused here.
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
    // An empty node passes and gives no items, so a key with nothing after it can stand for an
    // empty list or map.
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
    // The shape is not checked: scalars and empty nodes have no items, so nothing is found in
    // them. The pointer leads into this node and is valid for as long as the node lives.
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
    // An empty node passes, while a scalar fails in Items. The error carries the line of the entry
    // with the unknown key.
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
