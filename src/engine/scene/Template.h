#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// A recipe for an object tree: a function that fills a fresh root. Copies of a Template share one prototype.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    /// An empty template, which throws when it is used.
    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return recipe_ != nullptr; }
    bool operator==(const Template&) const = default;
    const std::string& Name() const;

    /// A tree outside the scene that runs no callback, built at first use. What is written to it is not inherited.
    SceneObject& Prototype() const;
    template <class T>
    T& Get() const
    {
        return Prototype().Get<T>();
    }

    /// Builds a new tree and appends it to `parent` (null: the top level) with its local values as authored.
    SceneObject& Copy(Ref<SceneObject> parent = nullptr) const;

private:
    struct Recipe;

    Recipe& GetRecipe() const;
    std::unique_ptr<SceneObject> Build() const;

    std::shared_ptr<Recipe> recipe_;
};

} // namespace engine
