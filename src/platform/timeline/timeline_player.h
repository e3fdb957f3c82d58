#pragma once

#include "platform/scene/component.h"
#include "platform/timeline/timeline.h"

// Runs a timeline's tracks once, from the start to the end of their last clip.
class TimelinePlayer : public Component {
 public:
  std::vector<std::shared_ptr<TimelineTrack>> tracks;
  bool realTime = false;

  void Play();   // Goes on after a pause or a preview.
  void Pause();  // Leaves the clips; playing on enters them anew.
  void Stop();
  // Pauses at that time and lets the clips there show one frame.
  void Preview(double time);

  bool IsPlaying() const { return playing_; }

 private:
  struct Cue {
    std::unique_ptr<TimelineBehaviour> behaviour;
    double start, end, blendIn, blendOut;
    bool inside = false;

    float WeightAt(double time) const;
    void SetInside(bool isInside, bool playing);
  };

  void OnFrame() override;
  void OnDisabled() override { Stop(); }

  void Prepare();
  void Evaluate();

  std::vector<Cue> cues_;
  double time_ = 0;
  double end_ = 0;
  bool prepared_ = false;
  bool playing_ = false;
};
