#pragma once

#include "engine/scene/Math.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A node of an authored file that knows where it stands. Every misuse throws an AssetError with file and line.
class Yaml {
public:
    /// The path is relative to the assets folder.
    static Yaml Load(std::string_view path);
    static Yaml Parse(const std::string& text, std::string_view fileName);

    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;

    /// For bool, int, float, std::string, Vec2, Vec3 and Color ("#rrggbb" or "#rrggbbaa").
    template <class T>
    T As() const;
    template <class T>
    std::vector<T> AsList() const
    {
        std::vector<T> values;
        for (const Yaml& item : Items()) {
            values.push_back(item.As<T>());
        }
        return values;
    }

    /// The entries of a list, or the values of a map in the order written.
    const std::vector<Yaml>& Items() const;
    /// The key under which this node stands in its map.
    const std::string& Key() const;

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Yaml* Find(std::string_view key) const;
    const Yaml& operator[](std::string_view key) const;
    template <class T>
    T Get(std::string_view key) const
    {
        return (*this)[key].As<T>();
    }
    template <class T>
    T Get(std::string_view key, T fallback) const
    {
        const Yaml* value = Find(key);
        return value ? value->As<T>() : fallback;
    }
    /// Refuses a map with any other key, so that a misspelt one does not go unseen.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    [[noreturn]] void Fail(std::string_view reason) const;

private:
    struct Node;
    friend class YamlReader;

    explicit Yaml(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
    const std::string& Scalar() const;

    std::shared_ptr<const Node> node_;
};

} // namespace engine
