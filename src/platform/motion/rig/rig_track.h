#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/motion/rig/rig_data.h"

// Which play of an animation a report is about.
struct RigPlay {
  std::string animation;
  std::string tag;
};

struct RigReport {
  enum class Kind { Event, Completed, Ended };

  Kind kind;
  RigPlay play;
  std::string event;
};

// One animation at a time, and those waiting behind it. What happens is added to `reports` and raised by the rig
// later, so that no handler meets a track in mid-change.
class RigTrack {
 public:
  using Reports = std::deque<RigReport>;

  struct Entry {
    const RigAnimation* animation = nullptr;
    bool loop = false;
    std::string tag;
    float delay = 0;
  };

  // Drops the queue too.
  void Replace(std::optional<Entry> entry, Reports& reports);
  void Enqueue(Entry entry);

  void Advance(float seconds, Reports& reports);
  bool IsNextDue() const;
  void StartNext(Reports& reports);

  const RigAnimation* Animation() const { return current_ ? current_->animation : nullptr; }
  float Time() const { return time_; }
  bool IsPlaying() const { return current_ && !finished_; }

 private:
  void Start(std::optional<Entry> entry, Reports& reports);
  void Report(RigReport::Kind kind, Reports& reports, std::string event = "") const;

  std::optional<Entry> current_;
  std::deque<Entry> queue_;
  float time_ = 0;
  size_t nextEvent_ = 0;
  bool finished_ = false;
  bool queueMayGo_ = false;
};
