#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"
#include "engine/scene/Tween.h"

namespace engine {
class AudioSource;
}

namespace game {

/// The banner that names a skill or an item: the label on its object fades out, and the object switches itself off.
class SkillText : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> sfxSource;
    /// The colour of the next showing, such as the class colour of the member whose skill it names. Later showings
    /// are white again.
    engine::Color nextColor = engine::kWhite;

    /// Moves the banner to where it covers nothing, as when it is shown, for a banner that comes up over this one; it
    /// goes when no such place is left.
    void StandClear();

private:
    void OnActivate() override;
    /// Returns the height it is given on the canvas.
    float Place();

    engine::Tween fade_;
};

} // namespace game
