#pragma once

#include "audio/streams/audio_stream.h"

namespace Daxo::Audio {

// Lasts at least a frame, and until the stream's source has played its clip out or is gone. The caller keeps the
// stream alive.
inline Routine WaitForEndAudio(AudioStream* stream) {
  do {
    co_await NextFrame();
    if (stream->FollowsTimeScale()) stream->SetPitch(stream->OwnPitch());
  } while (*stream && !stream->Source().IsStopped());
}

}  // namespace Daxo::Audio
