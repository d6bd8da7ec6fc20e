#pragma once

#include "engine/scene/Behaviour.h"

#include <string_view>

namespace engine {
class Image;
class Material;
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
    engine::Ref<engine::Image> _heroColor;
    engine::Ref<engine::Image> _heroSprite;
    engine::Color defaultColor;
    /// Holds the model.
    engine::Ref<engine::SceneObject> modelStand;
    engine::Ref<engine::SceneObject> heroModel;

    float heroPower = 0;
    float heroCost = 0;

protected:
    /// Takes on the hero's class colours, and puts up an undressed model of his kind.
    void ShowFigure(const SquadHero& hero);
    void ClearFigure();
    /// Paints and shows the model's part of that name. Empty when it has none.
    engine::Ref<engine::SceneObject> GetChildWithName(std::string_view partName, const engine::Material& skin) const;
};

} // namespace game
