#pragma once

#include "scenes/kit/Kit.h"

namespace game {
class EditHero;
}

// The parts of the hero editor. Each view fills the window's body, and leaves room for the model near its top.
namespace game::scenes::hero_editor {

inline constexpr float kFigureZoneHeight = 550;
/// Where a view goes on under the model.
inline constexpr float kBelowFigure = kFigureZoneHeight + 16;
inline constexpr float kTabHeight = 130;
inline constexpr engine::Vec2 kPayButtonSize{540, 190};
/// What a view leaves free at its foot while the tabs show.
inline constexpr float kTabRoom = kTabHeight + 16;

/// A band of that height between two fractions of the parent's width.
engine::Placement Span(float left, float right, float top, float height);
/// The same down to `bottom` above the parent's foot.
engine::Placement Pillar(float left, float right, float top, float bottom);

/// A trough for bars whose fill and percent label are placed by the rules.
engine::SceneObject& AddGauge(engine::SceneObject& parent, std::string name, const engine::Placement& place);
engine::SceneObject& AddGaugeFill(engine::SceneObject& gauge, std::string name, engine::Color tint);
engine::Label& AddGaugePercent(engine::SceneObject& gauge);
/// An icon, a caption and a value on a card.
engine::Label& AddStatCard(engine::SceneObject& parent, const std::string& name, std::string_view icon, Line caption);
/// A green button whose currency icon and price stand on a holder that the rules move by the price's length.
kit::Button AddPayButton(engine::SceneObject& parent, std::string name, Line caption, std::string_view currencyIcon,
                         kit::Action onClick);

/// The handler that closes whichever of the editor's pop-ups is open.
void ClosePopUp();

void AddStatsView(engine::SceneObject& body, EditHero& editor);
void AddWeaponsView(engine::SceneObject& body, EditHero& editor);
void AddArmourView(engine::SceneObject& body, EditHero& editor);
void AddTrainingView(engine::SceneObject& body, EditHero& editor);
void AddRankUpView(engine::SceneObject& body, engine::SceneObject& popUps, EditHero& editor);
void AddPopUps(engine::SceneObject& popUps, EditHero& editor);

} // namespace game::scenes::hero_editor
