/*
 * Answers questions about the running battle and carries out small jobs for its units: it lists
 * who is on the field, takes effects from the pool, and works out damage. Effects build on one
 * another: TakeEffect fetches one by its tag, PlaceEffect also positions and turns it, and Explode
 * or LobGrenade then switches it on. The lists are built anew at each call, so a caller may keep
 * going through one while units die. The damage formulas change nothing and only return a number.
 */
#include "battle/units/Battlefield.h"

#include "battle/units/Action_PoolManager.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/Zombie_actions.h"
#include "board/PuzzleManager.h"
#include "core/DefaultGameValues.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Line.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Tween.h"

namespace game::units {

GameState BoardState()
{
    return PuzzleManager::Instance->state;
}

void FinishItemAction()
{
    // In any other board state this does nothing, so it may be called at the end of an action that
    // no item started.
    if (BoardState() == GameState::InventoryAnime) {
        Battle().InventoryActionFinished();
    }
}

float WaveOffset()
{
    return field::kWaveLength * static_cast<float>(Battle().currentWave);
}

std::vector<Zombie_actions*> ActiveEnemies()
{
    std::vector<Zombie_actions*> enemies;
    for (engine::SceneObject* child : Battle().EnemyHolder->Children()) {
        // Children of the holder that carry no Zombie_actions are passed over, as are those
        // switched off.
        if (auto* enemy = child->Find<Zombie_actions>(); enemy && child->IsActive()) {
            enemies.push_back(enemy);
        }
    }
    return enemies;
}

std::vector<Zombie_actions*> LivingEnemies()
{
    std::vector<Zombie_actions*> enemies = ActiveEnemies();
    std::erase_if(enemies, [](const Zombie_actions* enemy) { return enemy->isDead; });
    return enemies;
}

std::vector<Hero_actions*> LivingMembers()
{
    std::vector<Hero_actions*> members = Battle().Members();
    std::erase_if(members, [](const Hero_actions* member) { return member->isDead; });
    return members;
}

engine::Color FireColor(const Hero_actions& shooter)
{
    constexpr float kLightened = 0.15f;

    const engine::Color own = PuzzleManager::Instance->classColors.at(shooter.classType);
    // Each channel goes 15 percent of the way to white: 0.2 becomes 0.32.
    return engine::Lerp(own, engine::kWhite, kLightened);
}

void PaintGlow(engine::SceneObject& effect, engine::Color color)
{
    for (engine::ParticleSystem* layer : effect.FindAllInChildren<engine::ParticleSystem>()) {
        if (layer->settings.glow > 0) {
            // Only the hue is replaced. The layer's own alpha stays, so faint layers remain faint.
            layer->settings.color = color.WithAlpha(layer->settings.color.a);
        }
    }
}

engine::SceneObject& TakeEffect(std::string_view tag)
{
    return *Action_PoolManager::SharedInstance->GetPooledObject(tag);
}

engine::SceneObject& PlaceEffect(std::string_view tag, engine::Vec3 place, engine::Vec3 turn)
{
    engine::SceneObject& effect = TakeEffect(tag);
    effect.SetLocalPosition(place);
    effect.SetRotation(engine::Euler(turn));
    return effect;
}

engine::SceneObject& Explode(std::string_view tag, engine::Vec2 place, float scale)
{
    engine::SceneObject& explosion = PlaceEffect(tag, {place, kBlastZ});
    explosion.SetLocalScale(scale);
    // Switched on last, so that whatever runs on activation finds the explosion already placed and
    // scaled.
    explosion.SetActive(true);
    return explosion;
}

void LobGrenade(engine::Vec2 thrower, engine::Vec2 target, float seconds, engine::Color color)
{
    constexpr engine::Vec3 kHand{-0.3f, 0.4f, -2.2f};
    constexpr float kArcZ = -5;

    const engine::Vec3 hand = engine::Vec3(thrower, 0) + kHand;
    engine::SceneObject& grenade = PlaceEffect("thrownGrenade", hand);
    auto& arc = grenade.Get<engine::Trail>();
    // The trail keeps its own alpha at both ends, and so its fade, whatever colour is passed in.
    arc.startColor = color.WithAlpha(arc.startColor.a);
    arc.endColor = color.WithAlpha(arc.endColor.a);
    const engine::Ref<engine::SceneObject> shell = grenade.FindChild("grenade");
    // The end of an earlier throw left the shell off, so a reused grenade needs it switched on
    // again.
    shell->SetActive(true);
    grenade.SetActive(true);
    // The arc stays behind the blast for a moment, so that it is plain who threw.
    engine::Tween(grenade, seconds)
        .LocalPath({hand, {(thrower + target) / 2.0f, kArcZ}, {target, kBlastZ}})
        .OnComplete([shell] { shell->SetActive(false); })
        .Pause(grenade.Get<engine::Trail>().seconds)
        .OnComplete([&grenade] { grenade.SetActive(false); });
}

void Face(engine::SceneObject& figure, engine::Vec3 worldPoint)
{
    const engine::Vec2 way = figure.Parent()->ToLocal(worldPoint) - figure.LocalPosition();
    // A point straight above or below the figure, or right on it, gives no direction to look in;
    // the figure then keeps its turn.
    if (const engine::Vec3 direction = engine::Normalized({way, 0}); direction != engine::Vec3(0)) {
        figure.SetLocalRotation(engine::LookRotation(direction, -engine::kForward));
    }
}

float GroundDistance(const engine::SceneObject& a, const engine::SceneObject& b)
{
    // Height is ignored. The result means something only when both objects' local positions are in
    // the same frame.
    return glm::distance(engine::Vec2(a.LocalPosition()), engine::Vec2(b.LocalPosition()));
}

void PlayOnce(engine::AudioSource& source, const engine::AudioClip& clip)
{
    source.loop = false;
    source.Play(clip);
}

float AgainstDexterity(float damage, int accuracy, int dexterity)
{
    // A hit of 20 with accuracy 60 against dexterity 40 gains 20 * 0.005, or a tenth, and becomes
    // 22. With the two swapped it drops to 18.
    return damage + damage * (static_cast<float>(accuracy - dexterity) * kDamagePerPoint);
}

float WithStars(float damage, int stars)
{
    // Only the bonus is rounded: 24 with 3 stars gains 7.2, rounded to 7, which makes 31.
    return damage + engine::Round(damage * (static_cast<float>(stars) * kBonusPerStar));
}

float RoundToTenth(float value)
{
    return engine::Round(value * 10) * 0.1f;
}

float GrenadePower(int accuracy)
{
    constexpr float kBase = 25;
    constexpr float kPerLevel = 0.5f;

    // Level 10 and accuracy 40 give 25 + 5 + 10 = 40.
    return kBase + static_cast<float>(Values().playerLevel) * kPerLevel + static_cast<float>(accuracy) * 0.01f * kBase;
}

} // namespace game::units
