#pragma once

#include "engine/scene/World.h"

#include <deque>
#include <string>
#include <variant>

namespace engine {

enum class Key { Return, Escape, Backspace, Delete, Left, Right, Home, End };

/// Text, as UTF-8, or an editing key.
using Keystroke = std::variant<std::string, Key>;

/// What the player does in this frame (a service). Mouse and finger are one pointer, in viewport coordinates.
/// A press and its release are never seen in the same frame.
class Input : public System {
public:
    Input() : System(Phase::Input) {}

    bool Pressed() const { return frame_.pressed; }
    /// True on the frame of the press, false on the frame of the release.
    bool Held() const { return held_; }
    bool Released() const { return frame_.released; }
    Vec2 Position() const { return position_; }
    /// The pointer's movement since the last frame; none on the frame of a press.
    Vec2 Delta() const { return frame_.delta; }
    /// Notches, positive away from the player.
    float Wheel() const { return frame_.wheel; }
    /// The factor by which two fingers moved apart; 1 without a pinch.
    float Pinch() const { return frame_.pinch; }
    const std::vector<Keystroke>& Keystrokes() const { return frame_.keystrokes; }

    /// Set by a text field while it is edited, so that the window brings up the keyboard or input method.
    void SetTyping(bool typing) { typing_ = typing; }
    bool IsTyping() const { return typing_; }
    /// The characters that the input method is still composing.
    const std::string& Composition() const { return composition_; }

    /// The window or a test reports here what happens; it is seen from the next frame on.
    void PostPointer(Vec2 position, bool down);
    void PostWheel(float notches) { next_.wheel += notches; }
    void PostPinch(float factor) { next_.pinch *= factor; }
    void PostKeystroke(Key key) { next_.keystrokes.emplace_back(key); }
    void PostKeystroke(const std::string& text) { next_.keystrokes.emplace_back(text); }
    void PostComposition(std::string text) { composition_ = std::move(text); }

private:
    struct PointerState {
        Vec2 position;
        bool down;
    };
    struct Frame {
        bool pressed = false;
        bool released = false;
        Vec2 delta{0};
        float wheel = 0;
        float pinch = 1;
        std::vector<Keystroke> keystrokes;
    };

    void Step() override;

    std::deque<PointerState> pointerQueue_;
    Frame frame_;
    Frame next_;
    Vec2 position_{0.5f};
    bool held_ = false;
    bool typing_ = false;
    std::string composition_;
};

} // namespace engine
