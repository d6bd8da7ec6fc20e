#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

namespace engine {
class Label;
}

namespace game::scenes {

/// What a scene's controller does with its pop-ups.
struct PopUpActions {
    using Action = std::function<void(engine::SceneObject& popUp)>;

    /// Opens the pop-up, or closes it when it is open.
    Action toggle;
    /// Leaves it for the shop.
    Action shop;
};

/// The shop tells these pop-ups apart by their names: "GoldPopUp" and so on.
enum class Shortage { Gold, Resources, Energy, EnergyEmpty };

struct ShortagePopUp {
    engine::SceneObject& popUp;
    /// A direct child of the pop-up.
    engine::Label& text;
};

/// A pop-up, switched off, that explains a currency and leads to the shop. The parent fills the canvas.
ShortagePopUp AddShortagePopUp(engine::SceneObject& popUps, Shortage shortage, const PopUpActions& actions);

struct CurrencyHeader {
    engine::SceneObject& bar;
    engine::Label& energyText;
    engine::Label& resourcesText;
    engine::Label& goldText;
    ShortagePopUp energy;
    ShortagePopUp resources;
    ShortagePopUp gold;
};

/// The bar along the top of the canvas with the buttons "EnergyButton", "ResourcesButton" and "GoldButton", each of
/// which opens its pop-up under `popUps`. It carries the clock that refills the energy.
CurrencyHeader AddCurrencyHeader(engine::SceneObject& canvas, engine::SceneObject& popUps, const PopUpActions& actions);

} // namespace game::scenes
