#include "scenes/panels/Avatar.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Showcase.h"
#include "scenes/templates/Figures.h"

namespace game::scenes {

using engine::SceneObject;

namespace {

constexpr float kSoldierHeight = 2.3f;

} // namespace

Player_Stencil& AddAvatar(SceneObject& camera, engine::Vec2 feet, float height, int sortOrder)
{
    const float halfAngle = glm::radians(camera.Get<engine::Camera>().fieldOfView / 2);
    const float unitsPerCanvasUnit =
        2 * Player_Stencil::kDistance * std::tan(halfAngle) / engine::Screen::kCanvasHeight;

    SceneObject& holder = camera.AddChild("Avatar", {feet.x * unitsPerCanvasUnit, 0, 0});
    holder.Add<engine::Showcase>(engine::draw_order::kScreenCanvas + sortOrder + 1);
    auto& avatar = holder.Add<Player_Stencil>();
    avatar.stencilScale = height * unitsPerCanvasUnit / kSoldierHeight;
    avatar.stencilPosY = -feet.y * unitsPerCanvasUnit - Player_Stencil::kDrop;
    avatar.avatarTemplate = AvatarTemplate();
    return avatar;
}

} // namespace game::scenes
