#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/pixels/bitmap.h"

// Decodes a movie on a thread of its own, a little ahead of the time that its owner has reached.
class MovieFeed {
 public:
  static constexpr int kFrequency = 48000;

  struct Facts {
    double frameRate = 0;
    int64_t frameCount = 0;
  };

  struct Delivery {
    Facts facts;
    // The latest picture that is due and was not delivered yet. The first one is due at once.
    std::optional<Bitmap> picture;
    // 16-bit stereo.
    std::vector<int16_t> samples;
    bool ended = false;
    // Comes after all the pictures that could be decoded.
    std::optional<std::string> failure;
  };

  explicit MovieFeed(std::string path);
  ~MovieFeed();

  Delivery Take(double seconds);
  // Blocks until the thread has nothing left to do for now.
  void WaitUntilAhead();

 private:
  struct TimedPicture {
    double seconds;
    Bitmap picture;
  };

  void Work(const std::string& path);
  void Decode(const std::string& path);
  bool WantsPicture() const;
  bool WantsSound() const;

  std::mutex mutex_;
  std::condition_variable changed_;
  Facts facts_;
  std::deque<TimedPicture> pictures_;
  std::vector<int16_t> samples_;
  double reached_ = 0;
  double soundUntil_ = 0;
  std::optional<double> endsAt_;
  std::optional<std::string> failure_;
  bool stopping_ = false;
  std::thread thread_;
};
