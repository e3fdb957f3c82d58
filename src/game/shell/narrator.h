#pragma once

#include <string>

#include "audio/audio_controller.h"

// The narrator says one line at a time. The voices are not solo, so a line that starts while another still speaks
// fades that one out briefly and starts at once; with nothing in its way a line is heard whole. Every line of the
// narrator goes through here, in the group it has always had.
namespace Narrator {

using Daxo::Audio::AudioHandler;
using Daxo::Audio::PlayingSound;

// Short enough not to keep the child waiting, long enough not to click.
inline constexpr float kFadeSeconds = 0.2f;

// The same line still speaking is joined rather than cut. A line cut by a newer one never completes: who waits for a
// line passes `then`, which follows it however it ends (whole, cut, stopped, or in the next frame when it could not
// start).
PlayingSound Say(AudioHandler request, Action then = {});
PlayingSound Say(const std::string& line, Daxo::StreamGroup group = Daxo::StreamGroup::VOICE, Action then = {});

// Fades the line still speaking, and calls `then` once it is silent, or at once when none speaks.
void FallSilent(Action then);

}  // namespace Narrator
