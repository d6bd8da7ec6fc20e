#pragma once

#include "battle/flow/ActionManager.h"
#include "battle/flow/Field.h"
#include "engine/audio/AudioClip.h"

#include <string_view>
#include <vector>

// The small things that squad members, enemies and their effects all ask of the running battle.
namespace game::units {

/// The turn about x that stands a pooled effect up on the field.
inline constexpr float kEffectTilt = -140;
/// Explosions go off just above the ground.
inline constexpr float kBlastZ = -0.35f;
/// The share of a hit that a point of accuracy adds, and a point of the victim's dexterity takes off.
inline constexpr float kDamagePerPoint = 0.005f;
/// What each promotion star adds to a member's damage and to its stamina refill.
inline constexpr float kBonusPerStar = 0.1f;

inline ActionManager& Battle()
{
    return *ActionManager::Instance;
}

GameState BoardState();
/// Gives the inventory back, if it is waiting for an item's action to end.
void FinishItemAction();

/// How far along the scrolling field this wave is fought. The squad's own frame does not scroll.
float WaveOffset();
/// Those on the field, dead or alive, in the order of their holder's children.
std::vector<Zombie_actions*> ActiveEnemies();
std::vector<Zombie_actions*> LivingEnemies();
/// In slot order.
std::vector<Hero_actions*> LivingMembers();

/// These give a pooled effect that is still switched off. Places are in the scrolling frame.
engine::SceneObject& TakeEffect(std::string_view tag);
engine::SceneObject& PlaceEffect(std::string_view tag, engine::Vec3 place, engine::Vec3 turn = {kEffectTilt, 0, 0});

/// The colour of a member's shots: his class's, as on the board and his bar, lightened so that it reads as fire over
/// any ground.
engine::Color FireColor(const Hero_actions& shooter);
/// Paints the glowing layers of a pooled effect that is still switched off; the rest keep the colours of their stuff.
void PaintGlow(engine::SceneObject& effect, engine::Color color);

/// Sets off a pooled explosion, which only shows.
engine::SceneObject& Explode(std::string_view tag, engine::Vec2 place, float scale = 1);

/// Shows a grenade that leaves the hand of one who stands at `thrower` and lands on `target` after that long, its arc
/// in the thrower's colour.
void LobGrenade(engine::Vec2 thrower, engine::Vec2 target, float seconds, engine::Color color);

/// Turns a figure on the spot, so that it stays upright.
void Face(engine::SceneObject& figure, engine::Vec3 worldPoint);
/// Along the ground, between two objects' local positions.
float GroundDistance(const engine::SceneObject& a, const engine::SceneObject& b);
void PlayOnce(engine::AudioSource& source, const engine::AudioClip& clip);

/// More where the accuracy is above the victim's dexterity, and less where it is below.
float AgainstDexterity(float damage, int accuracy, int dexterity);
/// The bonus counts in whole points.
float WithStars(float damage, int stars);
float RoundToTenth(float value);
/// A blast of the player's own grows with the player's level and the thrower's accuracy.
float GrenadePower(int accuracy);

} // namespace game::units
