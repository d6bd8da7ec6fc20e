#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace engine {
class Label;
}

namespace game {

/// The player's avatar: a soldier in the uniform that the player has picked, with name and level beside him.
class Player_Stencil : public engine::Behaviour {
public:
    /// He stands this far in front of his holder, and `stencilPosY` + kDrop below it.
    static constexpr float kDistance = 12.52f;
    static constexpr float kDrop = 4.1f;

    /// Dresses him in the uniform of `playerSkin`.
    void WearSkin() const;

    /// Without a name label neither is written.
    engine::Ref<engine::Label> playerName;
    engine::Ref<engine::Label> playerLevel;
    engine::Template avatarTemplate;
    float stencilScale = 1;
    float stencilPosY = 0;

    engine::Ref<engine::SceneObject> avatarModel;
    engine::Ref<engine::SceneObject> playerHeadPart;
    engine::Ref<engine::SceneObject> playerBodyPart;
    engine::Ref<engine::SceneObject> playerLegsPart;

private:
    void OnActivate() override;

    void MakeAvatar();
    void ShowNameAndLevel() const;
};

/// What a player without a name is called. Only English and Thai have such a name.
std::string PlaceholderPlayerName();
/// Whether the game chose that name, perhaps before the player chose his language.
bool IsPlaceholderName(std::string_view name);

} // namespace game
