#pragma once

#include <optional>

#include "platform/sound/ogg_reader.h"
#include "platform/sound/sound_clip.h"
#include "platform/sound/sound_output.h"

// Streams a clip from its file, which only the output's thread opens.
class ClipChannel final : public OutputChannel {
 public:
  ClipChannel(const SoundClip& clip, double startSeconds)
      : OutputChannel(clip.Name()), path_(clip.Path()), startSeconds_(startSeconds) {}

  Chunk Read(size_t frames) override;

 private:
  std::string path_;
  double startSeconds_;
  std::optional<OggReader> reader_;
};
