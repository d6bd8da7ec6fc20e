#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Merges the shown children of its object, all but a skeleton, into one still mesh when it is switched on.
class Combine_SubMesh : public engine::Behaviour {
public:
    /// Gets the merged mesh.
    engine::Ref<engine::SceneObject> combinedHero;

    void CombineNodes() const;

private:
    void OnActivate() override { CombineNodes(); }
};

} // namespace game
