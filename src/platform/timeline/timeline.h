#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

// What a clip does while a timeline is inside it.
class TimelineBehaviour {
 public:
  virtual ~TimelineBehaviour() = default;

  // `playing` is false for a preview.
  virtual void OnEnter(bool playing) = 0;
  virtual void BeforeFrame(float weight) = 0;
  virtual void OnLeave() = 0;
};

// The content of a clip.
class TimelineAsset {
 public:
  // The settings of a clip that make sense for this content.
  enum Capability { kLooping = 1, kClipIn = 4, kSpeed = 8, kBlending = 16 };

  virtual ~TimelineAsset() = default;

  // Called each time the timeline starts. Without a behaviour the clip does nothing.
  virtual std::unique_ptr<TimelineBehaviour> Prepare(bool realTime) = 0;
  virtual double Duration() const { return 5; }
  virtual int Capabilities() const { return 0; }
};

struct TimelineClip {
  std::shared_ptr<TimelineAsset> asset;
  double start = 0;
  std::optional<double> duration;  // The asset's, unless set.
  double clipIn = 0;               // Where in its content the clip begins.
  double speed = 1;
  double blendIn = 0;
  double blendOut = 0;
  std::string displayName;
};

class TimelineTrack {
 public:
  virtual ~TimelineTrack() = default;

  // Called each time the timeline starts, before the clips are prepared.
  virtual void OnEnabled() {}

  std::string name;
  std::vector<TimelineClip> clips;
};
