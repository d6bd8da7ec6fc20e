#pragma once

namespace game {

/// Brings the hero of that slot back into the battle at full health, and takes his fall off the records. False when
/// the slot is empty, or when he fell above ground and the squad has gone down into a laboratory without him.
bool ReviveSlot(int slot);

} // namespace game
