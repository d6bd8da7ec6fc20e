/*
 * Turns a builder function into object trees. Copy() runs the builder afresh and inserts the
 * result into the current World, while Prototype() keeps one tree for all holders of the same
 * recipe.
 */
#include "engine/scene/Template.h"

#include "engine/scene/World.h"

#include <stdexcept>

namespace engine {

struct Template::Recipe {
    std::string name;
    Builder build;
    std::unique_ptr<SceneObject> prototype;
};

Template::Template(std::string name, Builder build)
    : recipe_(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build), nullptr}))
{
}

const std::string& Template::Name() const
{
    return GetRecipe().name;
}

SceneObject& Template::Prototype() const
{
    Recipe& recipe = GetRecipe();
    if (!recipe.prototype) {
        // Stored only when the builder has returned; if it throws, the next use tries again.
        recipe.prototype = Build();
    }
    return *recipe.prototype;
}

SceneObject& Template::Copy(Ref<SceneObject> parent) const
{
    return World::Current().Insert(Build(), std::move(parent));
}

Template::Recipe& Template::GetRecipe() const
{
    if (!recipe_) {
        throw std::logic_error("used an empty template");
    }
    return *recipe_;
}

std::unique_ptr<SceneObject> Template::Build() const
{
    auto root = std::make_unique<SceneObject>(Name());
    // Name() has already thrown if recipe_ is empty.
    recipe_->build(*root);
    return root;
}

} // namespace engine
