#pragma once

namespace Daxo {

// The game's names for the three default audio groups; each value is the group's index.
enum class StreamGroup { FX, VOICE, MUSIC };

}  // namespace Daxo
