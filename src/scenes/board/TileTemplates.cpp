/*
 * Makes the templates for tiles, checkerboard cells and particle effects. Each template pairs a
 * name with a function that fills an empty root object, so nothing is built until the template is
 * used. Words for the kind and the type are joined into names and tags, which must match what the
 * rest of the game looks up. The effects are put together from a few particle recipes, each of
 * which returns fresh settings that a caller may change.
 */
#include "scenes/board/TileTemplates.h"

#include "battle/units/BoardParticles.h"
#include "board/PuzzleManager.h"
#include "board/Shape.h"
#include "core/effects/SizeBlinker.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "scenes/board/Looks.h"
#include "scenes/templates/TaggedTemplate.h"

#include <fmt/format.h>

namespace game::scenes {
namespace {

using engine::Color;
using engine::kWhite;
using engine::ParticleSettings;
using engine::SceneObject;
using engine::Sprite;

/// The words that a kind of tile goes by.
struct KindWords {
    const char* name;
    // The variant given to TileImage; empty for the plain tile, whose picture has no suffix.
    const char* image;
    // The first half of the burst's tag.
    const char* burst;
};

// A medic tile of kind DestroyWholeAdjacent becomes "bonus_medic" with the picture
// "tiles/medic_grenade". Any kind without a case of its own counts as special, and its burst goes
// by the same word as a plain tile's.
KindWords WordsOf(BonusType kind)
{
    switch (kind) {
    case BonusType::tile:
        return {"tile", "", "tileExplosion"};
    case BonusType::DestroyWholeAdjacent:
        return {"bonus", "grenade", "bonusExplosion"};
    case BonusType::DestroyWholeClass:
        return {"bonus2", "mortar", "bonus2Explosion"};
    default:
        return {"special", "special", "tileExplosion"};
    }
}

std::string Joined(std::string_view word, ClassType type)
{
    return fmt::format("{}_{}", word, NameOf(type));
}

// The blinker is added disabled, so a new tile stands still. The caller keeps the returned
// reference to be able to start the pulse later.
SizeBlinker& AddThrob(SceneObject& object, float scale)
{
    auto& pulse = object.AddDisabled<SizeBlinker>();
    pulse.scaleSize = scale;
    pulse.repeater = 2;
    pulse.blinkSpeed = 0.14f;
    return pulse;
}

void BuildTile(SceneObject& root, ClassType type, BonusType kind)
{
    // The art stands on its thickness, so the middle of its face is above the middle of the picture.
    constexpr engine::Vec2 kFaceMiddle{0, 0.08f};
    constexpr engine::Vec2 kCorner{0.7f, -0.68f};

    // The tag takes its word from PoolWord, while the template's name takes it from WordsOf.
    root.SetTag(Joined(PoolWord(kind), type));
    root.SetLocalScale(Shape::kScale);
    // The root's scale also applies to the pick area. Dividing by it first makes the area exactly
    // one cell on the board.
    root.Add<engine::PickArea>(PuzzleManager::CandySize / Shape::kScale);

    auto& tile = root.Add<Shape>();
    tile.originalSprite = Sprite(TileImage(type, WordsOf(kind).image));
    tile.tileSprite = root.Add<engine::SpriteRenderer>(tile.originalSprite, layer::kTile);
    // The root rests at Shape::kScale, not at 1, so the target must include it to give a swell of
    // a quarter. The counter rests at 1 and takes its factor as it is.
    tile.tileBlinker = AddThrob(root, Shape::kScale * 1.25f);
    tile.bonusIcon =
        AddSprite(root, "Icon", "", layer::kTileIcon, {}, kind == BonusType::tile ? kFaceMiddle : engine::Vec2());
    tile.bonusIcon->Object().SetActive(false);
    tile.counterSprite = AddSprite(root, "Counter", "", layer::kCounter, {}, kCorner);
    tile.counterSprite->Object().SetActive(false);
    tile.counterBlinker = AddThrob(tile.counterSprite->Object(), 1.45f);
    tile.counterAudio = root.Add<engine::AudioSource>(engine::AudioClip("board/countdown"));
}

void AddLayer(SceneObject& object, const ParticleSettings& settings)
{
    object.Add<engine::ParticleSystem>(settings, layer::kEffect);
}

// Power sets both number and speed: 1 gives 8 shards at 1.2 to 3, and 2 gives 16 at 2.4 to 6.
ParticleSettings Shards(Color color, float power)
{
    return {.duration = 0.1f,
            .burst = engine::RoundToInt(8 * power),
            .shape = ParticleSettings::Shape::Ring,
            .radius = 0.16f,
            .lifetime = {0.4f, 0.65f},
            .speed = {1.2f * power, 3 * power},
            .size = {0.13f, 0.27f},
            .rotation = {0, 360},
            .spin = {-540, 540},
            .color = color,
            .force = {0, -6, 0},
            .drag = 2.5f,
            .sizeOverLife = {1, 0.9f, 0.2f},
            .colorOverLife = {kWhite},
            .sprite = Sprite("board/shard")};
}

// A single particle that does not travel: it appears at 0.4 of its size and grows to the whole of
// it.
ParticleSettings Flash(std::string_view image, Color color, float size, float seconds)
{
    return {.duration = 0.1f,
            .burst = 1,
            .lifetime = seconds,
            .size = size,
            .color = color,
            .sizeOverLife = {0.4f, 0.8f, 0.95f, 1},
            .sprite = Sprite(image),
            .glow = 0.7f};
}

ParticleSettings Glints(Color color, float power)
{
    return {.duration = 0.1f,
            .burst = engine::RoundToInt(5 * power),
            .shape = ParticleSettings::Shape::Ring,
            .radius = 0.2f,
            .lifetime = {0.3f, 0.6f},
            .speed = {0.6f * power, 2.2f * power},
            .size = {0.22f, 0.42f},
            .color = color,
            .drag = 4,
            .sizeOverLife = {0.5f, 1, 0},
            .sprite = Sprite("board/spark"),
            .glow = 0.8f};
}

ParticleSettings Fireball()
{
    // Changes a local copy of the loaded settings. Clearing the velocity leaves the outward speed
    // from the ring as the only motion set here.
    ParticleSettings fire = ParticleSettings::Load("battle/fireball");
    fire.shape = ParticleSettings::Shape::Ring;
    fire.speed = {1.5f, 4};
    fire.velocity = {};
    fire.size = {0.7f, 1.1f};
    return fire;
}

/// A string of sparks that all go the way the rules send them, and arrive as their life ends.
ParticleSettings Comet(Color color, float seconds)
{
    // The burst gives one spark and the rate adds about four in 0.12 seconds (36 * 0.12 = 4.32),
    // which stays under the limit of six.
    return {.duration = 0.12f,
            .burst = 1,
            .rate = 36,
            .maxParticles = 6,
            .shape = ParticleSettings::Shape::Ring,
            .radius = 0.06f,
            .lifetime = seconds,
            .size = {0.22f, 0.42f},
            .color = color,
            .sizeOverLife = {1.2f, 1, 1, 0.9f, 0.7f},
            .colorOverLife = {kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite.WithAlpha(0)},
            .sprite = Sprite("board/mote"),
            .glow = 0.3f};
}

// Moves a colour 35% of the way to white. Applied twice, as for the glints, it leaves 0.65 * 0.65,
// or about 42%, of the original colour.
Color Lit(Color color)
{
    return engine::Lerp(color, kWhite, 0.35f);
}

/// The rules' target is a velocity, so `seconds` is also the scale of the way.
engine::Template FlyingSparks(const std::string& tag, Color color, float seconds)
{
    return TaggedTemplate(tag, [color, seconds](SceneObject& root) {
        AddLayer(root, Comet(color, seconds));
        // The last spark can start at 0.12 seconds and lives for `seconds`, so a margin of 0.15
        // lets it finish. With 1 second, the sparks are gone by 1.12 and the object goes at 1.15.
        root.Add<ParticleActionsMoving>().deactivateTime = seconds + 0.15f;
    });
}

} // namespace

engine::Template TileTemplate(ClassType type, BonusType kind)
{
    return {Joined(WordsOf(kind).name, type), [type, kind](SceneObject& root) { BuildTile(root, type, kind); }};
}

engine::Template CheckerCellTemplate(int look)
{
    return {"Cell", [look](SceneObject& root) {
                root.Add<engine::SpriteRenderer>(Sprite(fmt::format("board/cell_{}", look)), layer::kChecker);
            }};
}

engine::Template BurstTemplate(ClassType type, BonusType kind)
{
    return TaggedTemplate(Joined(WordsOf(kind).burst, type), [color = TileColor(type), kind](SceneObject& root) {
        const bool isBlast = FiresOnTap(kind);
        const float power = isBlast ? 2 : 1;
        // The ring grows to 6 for DestroyWholeClass, to 3 for any other kind that fires on tap and
        // to 1.25 for the rest.
        const float reach = kind == BonusType::DestroyWholeClass ? 6 : isBlast ? 3 : 1.25f;
        AddLayer(root, Shards(color, power));
        AddLayer(root.AddChild("Flash"), Flash("board/orb", Lit(color), power, 0.2f));
        AddLayer(root.AddChild("Ring"), Flash("board/ring", Lit(color), reach, 0.28f * power));
        AddLayer(root.AddChild("Glints"), Glints(Lit(Lit(color)), power));
        if (isBlast) {
            AddLayer(root.AddChild("Fireball"), Fireball());
        }
        auto& burst = root.Add<ParticleActionsStatic>();
        burst.bonus = kind;
        // Outlasts the layers whose lives are set here: shards live up to 0.65 seconds, glints 0.6
        // and a blast's ring 0.28 * 2 = 0.56. A shorter time would cut them off.
        burst.deactivateTime = 0.7f;
    });
}

engine::Template OrderSparksTemplate(ClassType type)
{
    return FlyingSparks(Joined("bulletEffect", type), TileColor(type), 1);
}

engine::Template BlastSparksTemplate()
{
    // Passing a cell's width as the time makes a velocity count in cells: a sideways velocity of 2
    // carries the sparks two cells. One tag and one colour serve the bonus tiles of all types.
    return FlyingSparks("mortar_gunner", kWhite, PuzzleManager::CandySize.x);
}

engine::Template BarSparksTemplate(ClassType type)
{
    // Uses the same tag word as the order sparks. The tags still differ, because the two boards
    // make them for different types.
    return TaggedTemplate(Joined("bulletEffect", type), [color = Lit(TileColor(type))](SceneObject& root) {
        ParticleSettings sparks = Comet(color, 0.8f);
        // In world space, sparks already thrown stay behind as the object moves on, which draws a
        // trail.
        sparks.worldSpace = true;
        sparks.speed = {0.5f, 2};
        sparks.drag = 3;
        AddLayer(root, sparks);
        // The last spark is gone by about 0.12 + 0.8 = 0.92 seconds, before the object is switched
        // off.
        root.Add<ParticleMiscMoving>().deactivateTime = 1.1f;
    });
}

} // namespace game::scenes
