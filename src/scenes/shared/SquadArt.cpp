/*
 * Fills the squad's lists of colours, sprites and skins, which are looked up by position. FillArt
 * runs the helpers for tiles and for skins and faces, then adds the stars and the hit text colours
 * itself. Most lists are appended to, so it must run once, on a squad whose lists are empty.
 */
#include "scenes/board/Looks.h"
#include "scenes/catalogues/Catalogues.h"
#include "scenes/shared/SquadContent.h"

#include <fmt/format.h>

namespace game::scenes {

namespace {

using engine::Color;
using engine::Sprite;

constexpr int kHighestCounter = 8;
constexpr int kStarTypes = 4;

// One pass fills six lists in the order of the class catalogue, so the same index means the same
// class in each of them.
void FillTiles(PlayerSquad& squad)
{
    for (const ClassRecord& record : ClassCatalogue()) {
        squad.heroColors.push_back(record.color);
        squad.heroSprites.emplace_back(TileImage(record.type));
        squad.grenadeBonusSprites.emplace_back(TileImage(record.type, "grenade"));
        squad.mortarBonusSprites.emplace_back(TileImage(record.type, "mortar"));
        squad.deadTileSprites.emplace_back(TileImage(record.type, "dead"));
        squad.specialTileSprites.emplace_back(TileImage(record.type, "special"));
    }
    // The first two positions have no badge; the badges start at index 2 with revive and end at 5
    // with infected.
    squad.specialBonusSprites = {{},
                                 {},
                                 Sprite("tiles/badge_revive"),
                                 Sprite("tiles/badge_overheat"),
                                 Sprite("tiles/badge_medikit"),
                                 Sprite("tiles/badge_infected")};
    // Counter n ends up at index n - 1: tiles/counter_1 at 0 and tiles/counter_8 at 7.
    for (int number = 1; number <= kHighestCounter; ++number) {
        squad.counterSprites.emplace_back(fmt::format("tiles/counter_{}", number));
    }
}

// A uniform's skin and portrait share an index. Familiars get an empty skin each, so that their
// two lists stay equally long.
void FillSkinsAndFaces(PlayerSquad& squad)
{
    for (int uniform = 0; uniform < kUniformsPerSet; ++uniform) {
        const std::string skin = fmt::format("uniforms/{}", uniform);
        squad.heroSkins.emplace_back(skin);
        squad.humanSprites.push_back(Sprite::OfModel("heroes/portrait", {.material = skin}));
    }
    for (const FamiliarRecord& familiar : FamiliarCatalogue()) {
        // Each kind's own colours are its skin.
        squad.familiarSkins.emplace_back();
        squad.familiarSprites.push_back(Sprite::OfModel(familiar.model));
    }
}

} // namespace

void FillArt(PlayerSquad& squad)
{
    FillTiles(squad);
    FillSkinsAndFaces(squad);
    for (int type = 0; type < kStarTypes; ++type) {
        squad.starSprites.emplace_back(fmt::format("icons/star{}", type));
    }
    squad.hitTextColors = {{Color::FromHex(0xfff3b0), Color::FromHex(0xff6a2e)},
                           {Color::FromHex(0xe6ffd0), Color::FromHex(0x52d136)}};
}

} // namespace game::scenes
