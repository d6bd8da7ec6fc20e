/*
 * Places the player's figure in front of the camera at a fixed distance, turning a position and
 * height in canvas units into world units there.
 */
#include "scenes/panels/Avatar.h"

#include "engine/render/Camera.h"
#include "engine/render/Showcase.h"
#include "scenes/kit/Staging.h"
#include "scenes/templates/Figures.h"

namespace game::scenes {

using engine::SceneObject;

namespace {

constexpr float kSoldierHeight = 2.3f;

} // namespace

Player_Stencil& AddAvatar(SceneObject& camera, engine::Vec2 feet, float height, int sortOrder)
{
    // By similar triangles, a canvas unit covers distance / focal length in the world. At distance
    // 10 and focal length 2000 that is 0.005, so a height of 460 becomes 2.3, which is
    // kSoldierHeight and gives a scale of 1.
    const float unitsPerCanvasUnit = Player_Stencil::kDistance / kit::FocalLength(camera.Get<engine::Camera>());

    SceneObject& holder = camera.AddChild("Avatar", {feet.x * unitsPerCanvasUnit, 0, 0});
    holder.Add<engine::Showcase>(kit::JustOver(sortOrder));
    auto& avatar = holder.Add<Player_Stencil>();
    avatar.stencilScale = height * unitsPerCanvasUnit / kSoldierHeight;
    avatar.stencilPosY = -feet.y * unitsPerCanvasUnit - Player_Stencil::kDrop;
    avatar.avatarTemplate = AvatarTemplate();
    return avatar;
}

} // namespace game::scenes
