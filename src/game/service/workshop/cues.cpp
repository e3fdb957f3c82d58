/*
 * Turns the workshop's cues into narrator lines and sounds; the random ones end in 1, 2 or 3, as
 * the upper bound is left out.
 */
#include "game/service/workshop/cues.h"

#include "audio/audio_controller.h"
#include "game/shell/narrator.h"
#include "platform/core/random.h"

namespace Workshop {

void Say(const std::string& line) { Narrator::Say(line); }

void SayMistake() { Say("mistake_" + std::to_string(Random::Int(1, 4))); }

void PlayTrashSound() { Daxo::AudioController::PlaySound("trash_" + std::to_string(Random::Int(1, 4))); }

}  // namespace Workshop
