/*
 * Builds the title picture from layers: the full picture, five tilted tiles over it, then the
 * emblem and the game's name. AddFullPicture can also be used alone, for another image.
 */
#include "scenes/panels/TitlePicture.h"

#include "engine/platform/Screen.h"
#include "scenes/kit/Kit.h"

namespace game::scenes {

using namespace kit;

namespace {

/// Tiles burst out of the ground round the picture's grasping hand.
void AddFlyingTiles(SceneObject& title)
{
    struct Tile {
        const char* image;
        Vec2 at;
        float size;
        float tilt;
    };
    // The tiles form a fan: the middle one is the largest at 250 and nearly upright, while the
    // outer ones shrink to 190 and lean up to 30 degrees, with opposite signs on the two sides.
    constexpr Tile kTiles[] = {{"tiles/recon", {-420, -920}, 190, 28},
                               {"tiles/sniper", {-330, -620}, 220, 16},
                               {"tiles/gunner", {10, -470}, 250, -6},
                               {"tiles/medic", {350, -610}, 220, -18},
                               {"tiles/familiar", {420, -910}, 190, -30}};
    // The five objects share the name "Tile", so a name does not tell them apart.
    for (const Tile& tile : kTiles) {
        AddIcon(title, "Tile", Center(Vec2(tile.size), tile.at), tile.image).Object().SetLocalEuler({0, 0, tile.tilt});
    }
}

} // namespace

engine::Image& AddFullPicture(SceneObject& parent, std::string_view image)
{
    // The size is that of the widest canvas and not of the window, so a narrower one shows the
    // middle and loses the same amount on both sides.
    return AddImage(parent, "Picture", Center({kWidestCanvas, engine::Screen::kCanvasHeight}), image);
}

SceneObject& AddTitlePicture(SceneObject& canvas)
{
    SceneObject& title = AddBox(canvas, "TitlePicture");
    AddFullPicture(title, "splash/picture").takesTaps = true;
    AddFlyingTiles(title);
    AddIcon(title, "Emblem", Top(Vec2(480), {0, 150}), "splash/emblem");
    AddBox(title, "Name", Top({kSafeWidth, 280}, {0, 610}))
        .Add<engine::Label>("BRINDLEMARK", engine::TextStyle{.font = {.role = engine::FontRole::Title},
                                                             .material = engine::FontMaterial::Celebratory,
                                                             .size = 200,
                                                             .wraps = false});
    return title;
}

} // namespace game::scenes
