#pragma once

#include "engine/scene/Behaviour.h"

#include <string_view>

namespace engine {
class Material;
class SpriteRenderer;
} // namespace engine

namespace game {

struct SquadHero;

/// What the previews of a squad slot and of the roster grid share: a model in front of the hero's class colour.
class HeroPreview : public engine::Behaviour {
public:
    /// The children of squadMemberTextBox.
    enum TextBox { kEmptyPrompt, kHeroPanel, kInUse, kStars };

    int squadMember = 0;
    engine::Ref<engine::SceneObject> squadMemberTextBox;
    engine::Ref<engine::SpriteRenderer> _heroColor;
    engine::Ref<engine::SpriteRenderer> _heroSprite;
    engine::Color defaultColor;
    engine::Ref<engine::SceneObject> heroModel;

    float heroPower = 0;
    float heroCost = 0;

protected:
    /// Takes on the hero's class colours, and replaces the model with an undressed one of his kind.
    void ShowFigure(const SquadHero& hero);
    void ClearClass() const;
    /// Paints and shows the model's part of that name. Empty when it has none.
    engine::Ref<engine::SceneObject> GetChildWithName(std::string_view partName, const engine::Material& skin) const;
};

} // namespace game
