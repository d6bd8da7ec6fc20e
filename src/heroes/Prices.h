#pragma once

namespace engine {
class Label;
class SceneObject;
} // namespace engine

namespace game {

/// In gold, for a hero who has that many stars or that rank.
int PromotionPrice(int stars);
int RevivePrice(int rank);
/// In resources.
int RankUpPrice(int rank);
int TrainingPrice(int experience);

/// Moves the holder of a price label left by the length of the price, so that icon and number stay centred.
void PlacePrice(engine::SceneObject& holder, int price, float y);
/// Writes a price in resources on a confirm button: red when the player cannot pay it.
void ShowResourcePrice(engine::Label& label, int price);
/// Whether the player has the resources. If not, the squad set-up's pop-up says so.
bool CheckResources(int price);
void PayResources(int price);

} // namespace game
