#pragma once

#include <memory>
#include <vector>

#include "audio/streams/audio_stream.h"

namespace Daxo::Audio {

// Steps a stream through a request's clips, pauses and passes, and then completes it.
class AudioSequenceStream {
 public:
  static std::shared_ptr<AudioSequenceStream> Start(const AudioHandler& handler, std::shared_ptr<AudioStream> stream);
  explicit AudioSequenceStream(const AudioHandler& handler);

  void Stop() const { routine_.Stop(); }

  const std::vector<ClipRef> clips;
  const std::vector<float> intervals;
  const float length;
  int repeats;  // The passes left, with the one under way; negative is endless.

 private:
  static Routine Run(std::shared_ptr<AudioSequenceStream> self, std::shared_ptr<AudioStream> stream);
  Routine PlayPass(AudioStream* stream) const;

  RoutineHandle routine_;
};

}  // namespace Daxo::Audio
