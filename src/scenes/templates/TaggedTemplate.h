#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

#include <string>
#include <utility>

namespace game::scenes {

/// A template whose name is its tag too, by which a pool finds its copies.
inline engine::Template TaggedTemplate(const std::string& tag, engine::Template::Builder build)
{
    return {tag, [tag, build = std::move(build)](engine::SceneObject& root) {
                root.SetTag(tag);
                build(root);
            }};
}

} // namespace game::scenes
