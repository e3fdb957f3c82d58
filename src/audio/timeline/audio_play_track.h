#pragma once

#include "platform/sound/sound_source.h"
#include "platform/timeline/timeline.h"

namespace Daxo::Playables {

// A timeline track whose clips all play in one audio group.
class AudioPlayTrack : public TimelineTrack {
 public:
  void OnEnabled() override;

  // Passes the track's and each clip's settings on to the clip's request.
  void RefreshTrack();
  void RefreshClip(TimelineClip& clip) const;
  void RefreshName() { ResetName(); }
  void ResetName();

  int group = 0;
  bool allowDuplicate = true;
  MixBusRef mixerGroup;
};

}  // namespace Daxo::Playables

// The name under which older timelines know it.
namespace DaxoObsolete {

class AudioPlayTrack : public Daxo::Playables::AudioPlayTrack {};

}  // namespace DaxoObsolete
