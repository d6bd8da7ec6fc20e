/*
 * Keeps the play state and position of a source, which the mixer advances each frame while it is
 * in the mixer's set. Playing always begins with a full stop, and Pause and Resume are the steps
 * that leave and join that set.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::Play(AudioClip newClip)
{
    clip = std::move(newClip);
    Play();
}

void AudioSource::PlayDelayed(float seconds)
{
    Stop();
    length_ = clip.Length();
    if (IsActive() && length_ > 0) {
        // A copy, so changing the clip during play affects only the next start.
        playing_ = clip;
        position_ = -seconds;
        // Resume takes only a paused source, so a new start goes through that state.
        state_ = State::Paused;
        Resume();
    }
}

void AudioSource::Stop()
{
    Pause();
    state_ = State::Stopped;
    position_ = 0;
    // Every start drops a pending StopAfter, which must therefore be called after Play.
    secondsToStop_.reset();
}

void AudioSource::Pause()
{
    if (state_ == State::Playing) {
        state_ = State::Paused;
        Service<AudioMixer>().Silence(*this);
    }
}

void AudioSource::Resume()
{
    if (state_ == State::Paused) {
        state_ = State::Playing;
        Service<AudioMixer>().sounding_.Add(*this);
    }
}

float AudioSource::PlayTime() const
{
    return std::max(position_, 0.0f);
}

void AudioSource::OnActivate()
{
    if (playOnActivate) {
        Play();
    }
}

void AudioSource::Advance(float seconds)
{
    // A delay ends at exactly 0, so a long frame does not skip the clip's opening.
    position_ = position_ < 0 ? std::min(position_ + seconds, 0.0f) : position_ + seconds;
    if (secondsToStop_) {
        *secondsToStop_ -= seconds;
    }
    if ((position_ >= length_ && !loop) || (secondsToStop_ && *secondsToStop_ <= 0)) {
        Stop();
    } else if (position_ >= length_) {
        // Keeps the overshoot: 2.5 seconds into a loop of 2 becomes 0.5.
        position_ = std::fmod(position_, length_);
    }
}

} // namespace engine
