#pragma once

#include "scenes/kit/Panels.h"

#include <functional>

namespace game::scenes {

/// A pop-up with a large icon over its text. `close` is given the pop-up's object.
kit::PopUp AddIllustratedPopUp(engine::SceneObject& parent, std::string name, std::string_view icon,
                               const kit::Words& title, const kit::Words& text,
                               std::function<void(engine::SceneObject&)> close);
/// The same with a button, "OkButton", that closes it.
kit::PopUp AddNotice(engine::SceneObject& parent, std::string name, std::string_view icon, const kit::Words& title,
                     const kit::Words& text, const std::function<void(engine::SceneObject&)>& close);

} // namespace game::scenes
