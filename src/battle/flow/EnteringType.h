#pragma once

namespace game {

/// How a waiting enemy comes onto the field: from the side, from above, out of the ground or from behind.
enum class EnteringType { none, crawl, jump, emerge, run };

} // namespace game
