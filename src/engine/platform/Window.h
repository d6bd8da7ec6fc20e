#pragma once

#include "engine/scene/Math.h"

#include <memory>
#include <string>

namespace engine {

struct WindowOptions {
    std::string title;
    /// Zero: 9:16, as tall as fits the desktop.
    glm::ivec2 size{0};
    bool fullscreen = false;
    /// Draws without a display, for tools and tests.
    bool offscreen = false;
};

/// The window with its OpenGL ES 3 context, which is current for as long as the window lives.
/// Its own framebuffer has neither depth nor samples. Failing to open throws a FatalError.
class Window {
public:
    /// What the desktop asks of the program.
    struct Requests {
        bool quit = false;
        bool sentToBackground = false;
    };

    explicit Window(const WindowOptions& options);
    ~Window();

    /// Passes the size to the world's Screen and the player's doings to its Input.
    Requests PollEvents();
    void Present();
    /// Takes rows of RGBA bytes with straight alpha.
    void SetIcon(const unsigned char* pixels, glm::ivec2 size);

    /// Shows a message box, if there is a display to show it on, with the text wrapped to fit the screen.
    static void ShowError(const std::string& title, const std::string& message);
    /// The same for something that the player must know, but that does not stop the program.
    static void ShowNotice(const std::string& title, const std::string& message);

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace engine
