#pragma once

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace playtest {

/// A window that needs no screen, and its renderer.
struct Display {
    explicit Display(glm::ivec2 size) : window({.title = "playtest", .size = size, .offscreen = true}) {}

    engine::Window window;
    engine::Renderer renderer;
};

} // namespace playtest
