/*
 * Builds pop-ups with a picture above their text, by adding a glow and an icon to the kit's pop-up
 * and placing its body text anew. The notice takes that pop-up and adds a button that runs the
 * same close handler.
 */
#include "scenes/panels/IllustratedPopUp.h"

#include "scenes/kit/Kit.h"
#include "scenes/panels/Captions.h"

#include <memory>

namespace game::scenes {

using namespace kit;

PopUp AddIllustratedPopUp(SceneObject& parent, std::string name, std::string_view icon, const Words& title,
                          const Words& text, std::function<void(SceneObject&)> close)
{
    // The kit wants the handler before there is an object to give it.
    const auto self = std::make_shared<engine::Ref<SceneObject>>();
    // The shared slot is empty until AddPopUp() returns, so onClose must not run before then.
    // Sharing it lets every copy of the handler see the object stored afterwards.
    const PopUp popUp =
        AddPopUp(parent, std::move(name),
                 {.title = title, .body = text, .size = {1080, 1040}, .onClose = [self, close = std::move(close)] {
                      close(**self);
                  }});
    *self = popUp.object;

    AddImage(popUp.window, "Glow", Center(Vec2(420), {0, 220}), "kit/glow", color::kEdge);
    AddIcon(popUp.window, "Picture", Center(Vec2(220), {0, 220}), icon);
    // The text keeps its pivot on the window's middle, about which both spring up.
    constexpr Vec2 kTextSize{940, 350};
    constexpr Vec2 kTextAt{0, -90};
    // The pivot's height comes to 0.5 + 90 / 350, about 0.757, or 265 units up a box whose foot is
    // at -90 - 175 = -265: exactly the middle.
    popUp.body.GetRect().Place(Center(kTextSize, kTextAt).WithPivot(0.5f - kTextAt / kTextSize));
    return popUp;
}

PopUp AddNotice(SceneObject& parent, std::string name, std::string_view icon, const Words& title, const Words& text,
                const std::function<void(SceneObject&)>& close)
{
    const PopUp popUp = AddIllustratedPopUp(parent, std::move(name), icon, title, text, close);
    AddButton(popUp.buttons, "OkButton", Center(kButtonSize), Tone::Go, caption::kUnderstood,
              [close, &object = popUp.object] { close(object); });
    return popUp;
}

} // namespace game::scenes
