#include "scenes/map/MapScene.h"

#include "core/Campaign.h"
#include "core/Constants.h"
#include "core/SceneFader.h"
#include "core/effects/Rotator.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/PanZoomCamera.h"
#include "engine/ui/Seam.h"
#include "missions/Map.h"
#include "scenes/catalogues/Catalogues.h"
#include "scenes/kit/Kit.h"
#include "scenes/map/MapArt.h"
#include "scenes/map/PlacePictures.h"
#include "scenes/panels/Captions.h"
#include "scenes/panels/FaderPanel.h"
#include "scenes/panels/GoalPopUp.h"

namespace game::scenes {

using namespace kit;

namespace {

/// Canvas units to one unit of the map: about what the screen shows at the closest zoom.
constexpr float kCanvasScale = 400;
constexpr Vec2 kMedalSize{280};
/// The marker's scale against the signs', once the view is so far out that it would be lost.
constexpr float kMarkerShare = 0.7f;
constexpr float kMedalPulse = 1.12f;

/// Keeps the view inside the map at every zoom, and the provinces' names, the locks and the marker readable.
class MapView : public engine::Behaviour {
public:
    /// In degrees, in a window that leaves the map's width to spare at it.
    float widestView = 0;
    std::vector<engine::Ref<SceneObject>> signs;
    engine::Ref<SceneObject> marker;

private:
    void OnAfterFrame() override
    {
        auto& camera = Object().Get<engine::Camera>();
        auto& control = Object().Get<engine::PanZoomCamera>();
        // A very wide view would reach past the map's sides long before its top and bottom.
        const float widthAtView = MapArt::kBounds.Size().x / 2 / Map::kCameraDistance / camera.Aspect();
        control.maxZoom = std::min(widestView, control.ZoomOf(glm::degrees(2 * std::atan(widthAtView))));
        if (control.Zoom() > control.maxZoom) {
            control.SetZoom(control.maxZoom);
        }
        const Vec2 centre = Object().Position();
        const Vec2 half = Vec2(camera.ViewportToWorld({1, 1}, Map::kCameraDistance)) - centre;
        const engine::Rect limits{MapArt::kBounds.min + half, MapArt::kBounds.max - half};
        control.limits = limits;
        Object().SetPosition({glm::clamp(centre, limits.min, limits.max), -Map::kCameraDistance});

        // Signs grow more slowly than the view does, so they shrink a little on the screen as it zooms out.
        constexpr float kSignGrowth = 0.72f;
        constexpr float kSignScale = 0.56f;
        // They are sized by the view's height in a portrait picture of the same scale, so that a landscape window,
        // which shows less of the map's height at that scale, shows them as large.
        const engine::Screen& screen = engine::Service<engine::Screen>();
        const float portraitHalf = half.y * engine::Screen::kCanvasHeight / screen.CanvasSize().y;
        const float signScale = std::pow(portraitHalf, kSignGrowth) * kSignScale;
        for (const auto& sign : signs) {
            sign->SetLocalScale(signScale);
        }
        marker->SetLocalScale(std::max(1.0f, signScale * kMarkerShare));
    }
};

Placement At(Vec2 spot, Vec2 size)
{
    return Center(size, spot * kCanvasScale);
}

void AddMissionButton(SceneObject& province, int mission, Vec2 spot, bool isBunker)
{
    SceneObject& button = AddBox(province, "Mission" + std::to_string(mission), At(spot, kMedalSize));
    MakeButton(button).greys = false;
    SceneObject& picture = AddIcon(button, "Picture", Center(kMedalSize * (isBunker ? 1.2f : 1.0f)),
                                   isBunker ? "map/bunkers/locked" : "map/missions/locked")
                               .Object();
    AddPulse(picture, kMedalPulse);
    AddLabel(picture, "Number", Center({130, 70}, {0, isBunker ? -68 : -57}), {}, text::kNumber.Size(62))
        .Object()
        .SetActive(false);
}

void AddProvinces(Map& map, const std::vector<ProvincePlace>& provinces)
{
    int mission = 0;
    for (const ProvincePlace& place : provinces) {
        SceneObject& province = AddBox(*map.provinces_group, "Province" + std::to_string(map.provinces.size() + 1));
        province.SetActive(false);
        map.provinces.emplace_back(province);
        const std::vector<Vec2>& spots = place.missions;
        for (const Vec2& spot : spots) {
            AddMissionButton(province, ++mission, spot, &spot == &spots.back());
        }
    }
}

void AddIslands(Map& map, const std::vector<Vec2>& islands)
{
    for (const Vec2& spot : islands) {
        const int index = static_cast<int>(map.islands.size());
        SceneObject& island = AddBox(*map.provinces_group, "Island" + std::to_string(index), At(spot, kMedalSize));
        island.SetActive(false);
        map.islands.emplace_back(island);

        const std::string name = "Mission" + std::to_string(kFirstIsland + index);
        SceneObject& button = AddIcon(island, name, Fill(), "map/missions/island").Object();
        MakeButton(button).greys = false;
        AddPulse(button, kMedalPulse);
        AddLabel(island, "Name", Center({420, 70}, {0, -185}), Constants::islandName.Text(index),
                 text::kHeading.OneLine());
    }
}

void AddSigns(SceneObject& canvas, Map& map, MapView& view, const std::vector<ProvincePlace>& provinces)
{
    for (const ProvincePlace& place : provinces) {
        const int index = static_cast<int>(map.locks.size());
        const std::string number = std::to_string(index + 1);
        const Vec2 heart = place.heart;

        SceneObject& lock = AddIcon(canvas, "Lock" + number, At(heart, Vec2(170)), "map/lock").Object();
        map.locks.emplace_back(lock);

        engine::Label& name = AddLabel(canvas, "ProvinceName" + number, At(heart, {420, 190}),
                                       Constants::provinceName.Text(index), text::kTitle.Size(76).OneLine());
        MakeButton(name.Object(), [&map, index] { map.TapProvince(index); }).greys = false;
        map.province_names.emplace_back(name.Object());

        for (SceneObject* sign : {&lock, &name.Object()}) {
            sign->SetActive(false);
            view.signs.emplace_back(sign);
        }
    }
}

/// The fog lies on the map in a canvas of its own, under the places' signs: like the map's drawing, and unlike them, it
/// goes on past the picture's sides in a wide window.
void AddFog(SceneObject& root, Map& map, int provinceCount)
{
    SceneObject& canvas = root.AddChild("Fog");
    engine::Canvas::AddTo(canvas, engine::CanvasSpace::World, -1).reachesPastPicture = true;
    canvas.SetLocalScale(1 / kCanvasScale);
    map.province_mask = AddImage(canvas, "Fog", Center(MapArt::kBounds.Size() * kCanvasScale), {}).Object();
    for (int reached = 1; reached < provinceCount; ++reached) {
        map.mapMasks.emplace_back("map/fog/" + std::to_string(reached));
    }
}

/// The flag lies under the mission's medal, and shows when the view is too far out for medals.
SceneObject& AddMarker(SceneObject& canvas)
{
    constexpr Vec2 kRingSize = kMedalSize * 1.6f;
    constexpr Vec2 kFlagSize = kMedalSize * 0.65f;

    SceneObject& marker = AddBox(canvas, "Marker", Center(kRingSize));
    AddIcon(marker, "Ring", Fill(), "map/marker").Object().Add<Rotator>().rotateSpeed = -30;
    AddIcon(marker, "Flag", Center(kFlagSize), "icons/flag");
    return marker;
}

void AddWorld(SceneObject& root, Map& map, MapView& view)
{
    const MapPlaces& places = MapCatalogue();
    const std::vector<ProvincePlace>& provinces = places.provinces;
    root.AddChild("Ground").Add<MapArt>();

    AddFog(root, map, static_cast<int>(provinces.size()));
    SceneObject& canvas = root.AddChild("Places");
    engine::Canvas::AddTo(canvas, engine::CanvasSpace::World);
    canvas.SetLocalScale(1 / kCanvasScale);

    map.missionSelected = AddMarker(canvas);
    view.marker = map.missionSelected;
    map.provinces_group = AddBox(canvas, "Missions");
    AddProvinces(map, provinces);
    AddIslands(map, places.islands);
    AddSigns(canvas, map, view, provinces);

    const Vec2 firstMission = provinces.front().missions.front();
    SceneObject& hand = AddBox(canvas, "TutorialHand", At(firstMission, kMedalSize));
    MakeButton(hand, [&map] { map.SelectMission(1); });
    AddTutorialHand(hand, "Hand", {40, -40});
    hand.SetActive(false);
    map.tutorialHand = hand;
}

void AddControls(SceneObject& root, Map& map)
{
    constexpr Vec2 kSize{230, 210};
    SceneObject& screen = AddScreen(root, "MapScreen");
    // Its buttons hang from the canvas's corners and its title from the top, whatever the shape; the view keeps the
    // size of what stands on the map.
    screen.Add<engine::Landscape>([&map](bool) { map.mapCamera->Refit(); });
    AddRibbon(screen, caption::kCampaignMap, 760, kMargin);
    AddIcon(screen, "Compass", TopRight(Vec2(190), {kMargin, 220}), "map/compass");

    AddIconButton(screen, "BaseButton", BottomLeft(kSize, Vec2(kMargin)), "icons/base",
                  GoTo(*map.sceneFaderScript, SceneName::BaseScene), Tone::Neutral, caption::kToBase)
        .button.answersBack = true;
    const Button goals =
        AddIconButton(screen, "GoalsButton", BottomRight(kSize, Vec2(kMargin)), "icons/goals",
                      GoTo(*map.sceneFaderScript, SceneName::ProfileScene), Tone::Neutral, caption::kToGoals);
    const Badge badge = AddBadge(goals.object, "UncollectedGoals");
    map.uncollectedGoals = badge.object;
    map.uncollectedGoalsTxt = badge.count;
    map.goalPopUp = AddGoalPopUp(screen);
}

} // namespace

void BuildMapScene(SceneObject& root)
{
    constexpr engine::Color kOpenSea = engine::Color::FromHex(0x1b66a3);
    // In degrees.
    constexpr float kNarrowestView = 9;
    constexpr float kWidestView = 100;

    SceneObject& camera = root.AddChild("Camera", {0, 0, -Map::kCameraDistance});
    camera.Add<engine::Camera>().background = kOpenSea;
    auto& control = camera.Add<engine::PanZoomCamera>();
    control.minZoom = kNarrowestView;
    control.maxZoom = kWidestView;

    auto& map = root.AddChild("Map").Add<Map>();
    map.mapCamera = control;
    map.missionUnlocks = PlacePictures("map/missions");
    map.bunkerUnlocks = PlacePictures("map/bunkers");
    map.sceneFaderScript = AddSceneFader(root);
    auto& view = camera.Add<MapView>();
    view.widestView = kWidestView;
    AddWorld(root, map, view);
    AddControls(root, map);
}

} // namespace game::scenes
