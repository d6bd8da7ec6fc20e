#pragma once

#include <string>
#include <utility>

namespace engine {

/// A sound or a piece of music, by name: "ui/click" is the file "audio/ui/click.wav" that the build renders.
/// A clip is only a name until it is played or measured.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string name) : name_(std::move(name)) {}

    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const AudioClip&) const = default;
    const std::string& Name() const { return name_; }
    /// In seconds; 0 for no clip, and for one whose file is missing or damaged, which is reported once.
    float Length() const;

private:
    std::string name_;
};

} // namespace engine
