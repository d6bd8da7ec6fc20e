/*
 * Opens the SDL window with its OpenGL ES context, feeds its events to Input and its size to
 * Screen, and shows message boxes. The constructor starts the video system through Video, then
 * makes window and context together, and throws when one cannot be had. PollEvents is meant for
 * once a frame: it matches SDL's text input to what Input wants, measures the window, then hands
 * the waiting events to State::Handle. The scale that Measure finds and the button state that
 * Handle keeps both go into the pointer positions that PostPointer sends on. The message boxes
 * need no Window.
 */
#include "engine/platform/Window.h"

#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Strings.h"

#include <SDL.h>

#include <algorithm>
#include <map>

namespace engine {
namespace {

constexpr glm::ivec2 kUsualSize = Screen::kUsualSize;
constexpr glm::ivec2 kSmallestSize{180, 320};

// Call it straight after the SDL call that failed, since SDL_GetError tells of the latest error
// and another call may replace it.
[[noreturn]] void FailToOpen(std::string_view what, std::string_view advice)
{
    throw FatalError(fmt::format("{} ({}).\n\n{}", what, SDL_GetError(), advice));
}

/// The video system, for as long as a window needs it.
struct Video {
    explicit Video(bool offscreen)
    {
        // The driver is chosen in SDL_InitSubSystem, so its hint has to be set before. The
        // override priority beats an SDL_VIDEODRIVER variable in the environment. Without SDL's
        // signal handlers, Ctrl+C ends the program directly instead of arriving as a quit event.
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            FailToOpen("There is no display to open the window on", "Start the game from a desktop.");
        }
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // SDL may come up with a driver that shows nothing. That is accepted when the hint or the
        // environment named a driver, and otherwise counts as having no display. The destructor
        // does not run for a constructor that throws, hence the SDL_Quit here.
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
            SDL_Quit();
            throw FatalError("There is no display to open the window on. Start the game from a desktop.");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

glm::ivec2 TallestThatFits()
{
    constexpr int kRoomForTitleBar = 64;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return kUsualSize;
    }
    // The height is limited by the desktop's height and by the height that its width allows. A
    // usable area of 1920 by 1040 with a 9:16 shape gives min(976, 3413) = 976, and so a width of
    // 549. Multiplying before dividing keeps the whole-number ratio from being cut to zero.
    const int height = std::min(desktop.h - kRoomForTitleBar, desktop.w * kUsualSize.y / kUsualSize.x);
    return glm::max(kUsualSize * height / kUsualSize.y, kSmallestSize);
}

// Fullscreen goes before a size in the options. If the screen cannot be measured, the choice falls
// through to the windowed sizes.
glm::ivec2 StartingSize(const WindowOptions& options)
{
    // Where no window manager runs, nobody else would stretch the window over the screen.
    if (SDL_Rect screen; options.fullscreen && SDL_GetDisplayBounds(0, &screen) == 0) {
        return {screen.w, screen.h};
    }
    return options.size.x > 0 ? options.size : TallestThatFits();
}

void PostKey(Input& input, SDL_Keycode code)
{
    static const std::map<SDL_Keycode, Key> keys{{SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return},
                                                 {SDLK_ESCAPE, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
                                                 {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
                                                 {SDLK_RIGHT, Key::Right},   {SDLK_HOME, Key::Home},
                                                 {SDLK_END, Key::End},       {SDLK_AC_BACK, Key::Escape}};
    // While an input method is composing, keys such as Return and Backspace belong to the
    // unfinished text, so they are not posted as keystrokes.
    if (const auto key = keys.find(code); key != keys.end() && input.Composition().empty()) {
        input.PostKeystroke(key->second);
    }
}

void ShowMessageBox(Uint32 kind, const std::string& title, const std::string& message)
{
    // The box grows to its longest line and does not wrap by itself, so that a long line would run off the screen.
    constexpr int kPixelsPerColumn = 8;
    constexpr int kRoomForMargins = 60;
    constexpr int kFewestColumns = 20;
    constexpr int kMostColumns = 64;
    int columns = kMostColumns;
    SDL_Rect desktop;
    // Counted, so that the game's own window keeps the video system while a notice is shown.
    const bool hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (hasVideo && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // A desktop 400 wide gives (400 - 60) / 8 = 42 columns; one 1920 wide would give 232 and
        // is held at 64. Without a measured desktop the 64 stay.
        columns = std::clamp((desktop.w - kRoomForMargins) / kPixelsPerColumn, kFewestColumns, kMostColumns);
    }
    if (SDL_ShowSimpleMessageBox(kind, title.c_str(), WrappedText(RepairedUtf8(message), columns).c_str(), nullptr) !=
        0) {
        LogWarning("the message box cannot be shown ({})", SDL_GetError());
    }
    if (hasVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

} // namespace

// The order of the members matters: they are destroyed from the last to the first, so the context
// goes before its window, and the window before Video shuts SDL down.
struct Window::State {
    explicit State(bool offscreen) : video(offscreen) {}

    void Measure();
    void PostPointer(int x, int y) const;
    void Handle(const SDL_Event& event, Requests& requests);

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, &SDL_GL_DeleteContext};
    // SDL gives pointer positions in window points, while Screen is sized in pixels. Measure
    // renews this factor at each poll.
    float pixelsPerPoint = 1;
    // Kept between events, because a motion is posted together with whether the left button is
    // held.
    bool pointerDown = false;
};

Window::Window(const WindowOptions& options) : state_(std::make_unique<State>(options.offscreen))
{
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before the loop below.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    constexpr int kBitsPerChannel = 8;
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, kBitsPerChannel);
    }
    const glm::ivec2 size = StartingSize(options);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // A software device's softening copy marks in a stencil the pixels it has already done. A display that offers
    // no stencil gets a window without one, and the copy does without.
    for (const int stencilBits : {8, 0}) {
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, stencilBits);
        // On the second pass the new window is created before reset destroys the one that got no
        // context.
        state_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              size.x, size.y, flags));
        if (state_->window) {
            state_->context.reset(SDL_GL_CreateContext(state_->window.get()));
        }
        if (state_->context) {
            break;
        }
    }
    // Checking the context is enough, as it is not created without a window.
    if (!state_->context) {
        FailToOpen("The game needs OpenGL ES 3, which this display does not offer",
                   "Install the latest graphics driver for this machine.");
    }
    SDL_SetWindowMinimumSize(state_->window.get(), kSmallestSize.x, kSmallestSize.y);
    // Swaps do not wait for the display's refresh, so Present does not pace the frames.
    SDL_GL_SetSwapInterval(0);
    // SDL can start with text input switched on. PollEvents starts it again once Input is typing.
    SDL_StopTextInput();
}

// Defined here, where State is complete, because the unique_ptr must be able to delete it.
Window::~Window() = default;

Window::Requests Window::PollEvents()
{
    // SDL is told only of a change, not at each poll.
    if (const bool typing = Service<Input>().IsTyping(); typing != (SDL_IsTextInputActive() == SDL_TRUE)) {
        typing ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    // Pumping first brings the window's size up to date. Measuring comes before the events are
    // handled, because their pointer positions are converted with the new scale and Screen size.
    SDL_PumpEvents();
    state_->Measure();
    Requests requests;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        state_->Handle(event, requests);
    }
    return requests;
}

void Window::Present()
{
    SDL_GL_SwapWindow(state_->window.get());
}

void Window::SetIcon(const unsigned char* pixels, glm::ivec2 size)
{
    constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
    // The surface borrows the caller's pixels, in rows without padding. SDL_SetWindowIcon makes
    // its own copy, so the surface can be freed at once and the pixels need to last only for this
    // call.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(pixels), size.x, size.y,
                                           SDL_BITSPERPIXEL(kFormat), SDL_BYTESPERPIXEL(kFormat) * size.x, kFormat);
    SDL_SetWindowIcon(state_->window.get(), icon);
    SDL_FreeSurface(icon);
}

void Window::ShowError(const std::string& title, const std::string& message)
{
    ShowMessageBox(SDL_MESSAGEBOX_ERROR, title, message);
}

void Window::ShowNotice(const std::string& title, const std::string& message)
{
    ShowMessageBox(SDL_MESSAGEBOX_INFORMATION, title, message);
}

void Window::State::Measure()
{
    glm::ivec2 points;
    glm::ivec2 pixels;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
    // A drawable 1600 pixels high in a window 800 points high gives 2. The lower bound of 1 avoids
    // dividing by zero.
    pixelsPerPoint = static_cast<float>(pixels.y) / static_cast<float>(std::max(points.y, 1));
    Service<Screen>().Resize(pixels);
}

void Window::State::PostPointer(int x, int y) const
{
    const Vec2 point = Service<Screen>().PointerToViewport(Vec2(x, y) * pixelsPerPoint, pointerDown);
    Service<Input>().PostPointer(point, pointerDown);
}

void Window::State::Handle(const SDL_Event& event, Requests& requests)
{
    constexpr float kPinchPerSpread = 6;
    Input& input = Service<Input>();
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        requests.quit = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        requests.sentToBackground = true;
        break;
    case SDL_WINDOWEVENT:
        // Collected with |= so that a later window event in the same poll does not clear the
        // request.
        requests.sentToBackground |=
            event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
        break;
    case SDL_MOUSEMOTION:
        PostPointer(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            pointerDown = event.type == SDL_MOUSEBUTTONDOWN;
            PostPointer(event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEWHEEL:
        input.PostWheel(event.wheel.preciseY);
        break;
    case SDL_MULTIGESTURE:
        // The exponential turns a change of spread into a zoom factor: no change gives 1, 0.1
        // gives about 1.82 and -0.1 about 0.55. Opposite pinches thus cancel out, and many small
        // steps multiply to the same factor as one large step.
        input.PostPinch(std::exp(event.mgesture.dDist * kPinchPerSpread));
        break;
    case SDL_TEXTINPUT:
        // The committed text replaces the composition, which is therefore emptied before the text
        // is posted.
        input.PostComposition("");
        input.PostKeystroke(std::string(event.text.text));
        break;
    case SDL_TEXTEDITING:
        input.PostComposition(event.edit.text);
        break;
    case SDL_KEYDOWN:
        PostKey(input, event.key.keysym.sym);
        break;
    default:
        break;
    }
}

} // namespace engine
