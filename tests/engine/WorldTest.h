#pragma once

#include "engine/scene/World.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// An empty world that is stepped in eighths of a second, which add up without rounding, and a diary of what happened.
class WorldTest : public testing::Test {
protected:
    using Diary = std::vector<std::string>;

    void Step(int eighths = 1)
    {
        for (int i = 0; i < eighths; ++i) {
            world_.Step(0.125f);
        }
    }
    SceneObject& NewObject(const std::string& name, Vec3 position = {})
    {
        return world_.Top().AddChild(name, position);
    }
    auto Writes(std::string entry)
    {
        return [this, entry = std::move(entry)] { diary_.push_back(entry); };
    }
    /// The entries since the last call.
    Diary News() { return std::exchange(diary_, {}); }

    Diary diary_;
    World world_;
};

} // namespace engine
