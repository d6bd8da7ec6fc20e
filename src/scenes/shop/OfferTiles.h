#pragma once

#include "engine/scene/Template.h"

// The templates of the shop's offers, all switched off. The shop shows them a quarter larger than they are made.
namespace game::scenes {

engine::Template PlainOfferTile();
/// Taller and lit, with room for the four lines of a bundle.
engine::Template GrandOfferTile();
/// A window with the offer's description, over a dimmer of its own.
engine::Template ConfirmOfferTile();

} // namespace game::scenes
