/*
 * Builds the panel that describes a mission: its place, the enemies to expect and the loot, with a
 * way back to the squad's list. A MissionDetails component on the panel receives the labels, icons
 * and tiles, while SquadSetup gets the panel to show and hide. Enemy icons and most loot tiles
 * start switched off, to be turned on as a mission needs them. LineUp then fits the enemy grid to
 * the number of icons that are on.
 */
#include "missions/MissionDetails.h"
#include "missions/SquadSetup.h"
#include "scenes/catalogues/Catalogues.h"
#include "scenes/kit/Kit.h"
#include "scenes/map/PlacePictures.h"
#include "scenes/panels/Captions.h"
#include "scenes/roster/RosterPanels.h"

#include <algorithm>

namespace game::scenes {

using namespace kit;

namespace {

constexpr Vec2 kTileSize{250, 230};
constexpr float kTileGap = 16;
constexpr TextLook kSection = text::kHeading.Size(46).Left().Tinted(color::kQuietText);

constexpr Vec2 kCell{200, 176};

/// Shows the enemies of its well's grid as large as their number allows.
class LineUp : public engine::Behaviour {
public:
    engine::Ref<SceneObject> grid;

private:
    void OnAfterFrame() override
    {
        // Recounted after each frame, so icons may be switched on or off at any time without
        // telling this class.
        const auto count = std::ranges::count_if(grid->Children(), &SceneObject::IsSwitchedOn);
        const Vec2 room = engine::UiRect::Of(Object()).Size() - 16.0f;
        // Tries the largest scale first and stops at the first with enough whole cells. In a room
        // of 1000 by 534, five enemies need scale 1.5: its cells of 300 by 264 fit 3 by 2, while
        // 1.9 fits only 2 by 1. If even 1.0 has too few cells, that scale stays and the rest
        // overflow.
        for (const float scale : {2.4f, 1.9f, 1.5f, 1.25f, 1.0f}) {
            grid->SetLocalScale(scale);
            if (const glm::ivec2 cells = room / (kCell * scale); cells.x * cells.y >= count) {
                break;
            }
        }
        // The size is set before scaling, so it is divided by the scale: 1000 / 1.5 is about 667,
        // which is drawn 1000 wide again. It is set only when it differs, so an unchanged frame
        // leaves the rectangle alone.
        if (auto& rect = engine::UiRect::Of(*grid); rect.Size() != room / grid->LocalScale().x) {
            rect.SetSize(room / grid->LocalScale().x);
        }
    }
};

void AddTitles(SceneObject& panel, MissionDetails& briefing)
{
    briefing.locationPicture = AddIcon(panel, "Place", TopLeft(Vec2(220), {36, 30}));
    briefing.locationPictures = PlacePictures("map/missions");
    briefing.islandPicture = engine::Sprite("map/missions/island");

    const auto line = [](float top, float height) {
        Placement place = TopBand(height, top, 230);
        // Shifts the whole band, whose sides are inset by 230: the text starts at 280, which is 24
        // past the picture's right edge at 256, and ends 180 before the panel's right side, clear
        // of the close button.
        place.position.x += 50;
        return place;
    };
    briefing.missionNumText = AddLabel(panel, "Mission", line(30, 100), {}, text::kTitle.Left().OneLine());
    briefing.provinceText =
        AddLabel(panel, "Province", line(124, 70), {}, text::kHeading.Left().OneLine().Tinted(color::kGold));
    briefing.locationText = AddLabel(panel, "Location", line(190, 56), {}, text::kQuiet.Left().OneLine());
    AddCloseButton(panel, [&briefing] { briefing.Close(); });
}

void AddEnemies(SceneObject& panel, MissionDetails& briefing)
{
    AddLabel(panel, "EnemiesTitle", TopBand(60, 262, kMargin), caption::kExpectedEnemies, kSection);
    SceneObject& well = AddPanel(panel, "Enemies", TopBand(550, 326, 36), PanelLook::Well);
    // One cell is only the starting size; LineUp stretches the grid over the well.
    SceneObject& grid = AddGrid(well, "Icons", Center(kCell), kCell, 0, 0);
    well.Add<LineUp>().grid = grid;
    grid.Get<engine::Layout>().verticalAlign = engine::VerticalAlign::Middle;
    // The class number indexes both the catalogue and briefing.enemies, so the icons have to be
    // made in this order. Each class needs at least one model, since front() of an empty list is
    // undefined.
    for (int enemyClass = 0; enemyClass < kEnemyClassCount; ++enemyClass) {
        SceneObject& icon = AddBox(grid, "Enemy" + std::to_string(enemyClass), Center(kCell));
        AddImage(icon, "Glow", Center(Vec2(230)), "kit/glow", engine::Color::FromHex(0x7fb83a).WithAlpha(0.4f));
        AddIcon(icon, "Figure", Fill())
            .SetSprite(engine::Sprite::OfModel(EnemyCatalogue().at(enemyClass).models.front()));
        icon.SetActive(false);
        briefing.enemies.at(enemyClass) = icon;
    }
}

// What a caller needs of a finished tile: the object to switch and the label to write to. Both are
// references into the scene, so a Tile can be dropped once they are stored.
struct Tile {
    SceneObject& object;
    engine::Label& value;
};

SceneObject& AddTile(SceneObject& row, std::string name, std::string_view icon)
{
    SceneObject& tile = AddPanel(row, std::move(name), Center(kTileSize), PanelLook::Raised);
    AddIcon(tile, "Icon", Top(Vec2(124), {0, 18}), icon);
    return tile;
}

Tile AddAmountTile(SceneObject& row, std::string name, std::string_view icon)
{
    SceneObject& tile = AddTile(row, std::move(name), icon);
    return {tile, AddLabel(tile, "Amount", BottomBand(66, 20, 12), {}, text::kNumber)};
}

/// The icon is child 0 and the star MissionDetails::kTileStar.
Tile AddGearTile(SceneObject& row, std::string name, std::string_view icon)
{
    SceneObject& tile = AddTile(row, std::move(name), icon);
    tile.SetActive(false);
    // Has to be added straight after the icon and before the label, because its child number
    // depends on that order.
    AddIcon(tile, "Star", Bottom(Vec2(58), {26, 25}));
    return {tile, AddLabel(tile, "Stars", Bottom({60, 66}, {-32, 20}), {}, text::kNumber)};
}

void AddLoot(SceneObject& panel, MissionDetails& briefing)
{
    AddLabel(panel, "LootTitle", TopBand(60, 890, kMargin), caption::kExpectedLoot, kSection);
    // Four tiles of 250 with three gaps of 16 are 1048 wide when all are shown.
    SceneObject& row = AddRow(panel, "Loot", TopBand(kTileSize.y, 954, 36), kTileGap);
    // The resources are the one tile that is on from the start.
    briefing.resourceText = AddAmountTile(row, "Resources", "icons/resources").value;

    const Tile armour = AddGearTile(row, "Armour", "icons/helmet");
    briefing.armourGroup = armour.object;
    briefing.armourText = armour.value;
    const Tile weapon = AddGearTile(row, "Weapon", "icons/weapon");
    briefing.weaponGroup = weapon.object;
    briefing.weaponText = weapon.value;

    const Tile gold = AddAmountTile(row, "Gold", "icons/gold");
    gold.object.SetActive(false);
    briefing.goldItems = gold.object;
    briefing.goldText = gold.value;
}

} // namespace

void AddBriefing(SceneObject& area, SquadSetup& setup)
{
    SceneObject& panel = AddPanel(area, "Briefing", Fill());
    panel.SetActive(false);
    setup.missionDetails = panel;

    auto& briefing = panel.Add<MissionDetails>();
    AddTitles(panel, briefing);
    AddEnemies(panel, briefing);
    AddLoot(panel, briefing);
    // The button lies on the briefing but calls the set-up, which holds both this panel and the
    // hero list that replaces it.
    briefing.editSquadButton = AddButton(
                                   panel, "EditSquadButton", Bottom({560, kTouchSize}, {0, 40}), Tone::Neutral,
                                   caption::kEditSquad, [&setup] { setup.ShowSquadRoster(); }, "icons/squad")
                                   .object;
    briefing.editSquadButton->SetActive(false);
}

} // namespace game::scenes
