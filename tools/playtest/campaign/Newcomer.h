#pragma once

namespace playtest {

class Player;

/// Takes one step of the tutorial, as someone does who only ever presses where the hand points.
void FollowTutorialHand(Player& player);

} // namespace playtest
