/*
 * Plays a list of clips one after another on a single source, with silences in between. Start
 * launches a routine that runs the passes and then completes the stream. The routine shares
 * ownership of the sequence and the stream, so both stay alive until it ends.
 */
#include "audio/streams/audio_sequence_stream.h"

#include "audio/audio_controller_base.h"
#include "audio/streams/wait_for_end_audio.h"
#include "framework/basement/events/coroutine_handler.h"

namespace Daxo::Audio {
namespace {

// Silence that stands still while the sound is paused.
Routine Gap(AudioStream* stream, float seconds) {
  // Even an interval of 0 takes one frame, and a pause holds the gap open after its time is used
  // up.
  do {
    co_await NextFrame();
    if (!stream->IsPaused()) seconds -= stream->FrameTime();
  } while (seconds > 0 || stream->IsPaused());
}

}  // namespace

std::shared_ptr<AudioSequenceStream> AudioSequenceStream::Start(const AudioHandler& handler,
                                                                std::shared_ptr<AudioStream> stream) {
  const auto sequence = std::make_shared<AudioSequenceStream>(handler);
  sequence->routine_ = CoroutineHandler::Start(Run(sequence, std::move(stream)));
  return sequence;
}

AudioSequenceStream::AudioSequenceStream(const AudioHandler& handler)
    : clips(handler.audio_clips),
      intervals(handler.intervals),
      length(handler.CalculateFullLength()),
      repeats(handler.repeats) {}

Routine AudioSequenceStream::Run(std::shared_ptr<AudioSequenceStream> self, std::shared_ptr<AudioStream> stream) {
  co_await self->PlayPass(stream.get());
  // With 3 repeats the count goes 3, 2, 1 and gives three passes; 0 and 1 both give one.
  while (*stream && (self->repeats < 0 || self->repeats > 1)) {
    if (self->repeats > 0) --self->repeats;
    co_await self->PlayPass(stream.get());
  }
  stream->CompleteStream();
}

Routine AudioSequenceStream::PlayPass(AudioStream* stream) const {
  for (size_t index = 0; index < clips.size(); ++index) {
    // Each interval comes before the clip of the same index; one more than the clips ends the pass
    // with silence.
    if (index < intervals.size()) co_await Gap(stream, intervals[index]);
    // A sentence says no more while its screen is being left; the switch then stops it.
    while (!AudioControllerBase::MayStartIn(stream->Group())) co_await NextFrame();
    if (!clips[index] || !*stream) {
      // Without this wait, an endless sequence of empty clips and no intervals would never yield.
      co_await NextFrame();
      continue;
    }
    stream->Source().SetClip(clips[index]);
    stream->Source().Play();
    // A pause made during the gap has to be applied again to the source just started.
    stream->Source().SetPaused(stream->IsPaused());
    co_await WaitForEndAudio(stream);
  }
  if (intervals.size() > clips.size()) co_await Gap(stream, intervals[clips.size()]);
}

}  // namespace Daxo::Audio
