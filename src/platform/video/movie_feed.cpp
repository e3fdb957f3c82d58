/*
 * Decodes a movie on a thread of its own and keeps a little ahead of the player. Take moves the
 * playing time on, collects what is due and wakes the thread, which refills the queues and then
 * sleeps. The mutex guards all that the two sides share, but is released while decoding, so Take
 * need not wait for it.
 */
#include "platform/video/movie_feed.h"

#include <utility>

#include "platform/video/movie_decoder.h"

namespace {

constexpr size_t kPicturesAhead = 4;
constexpr double kSoundAhead = 0.5;

}  // namespace

MovieFeed::MovieFeed(std::string path) : thread_(&MovieFeed::Work, this, std::move(path)) {}

MovieFeed::~MovieFeed() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // The thread may be asleep in Decode and must wake to see the flag, or the join would never
  // return.
  changed_.notify_all();
  thread_.join();
}

MovieFeed::Delivery MovieFeed::Take(double seconds) {
  const std::lock_guard lock(mutex_);
  reached_ = seconds;
  Delivery delivery{.facts = facts_, .samples = std::exchange(samples_, {})};
  for (; !pictures_.empty() && pictures_.front().seconds <= seconds; pictures_.pop_front()) {
    // Each later picture that is due replaces the one before, so a slow player skips pictures.
    delivery.picture = std::move(pictures_.front().picture);
  }
  // The end and a failure are told only once the queued pictures have been used up.
  if (pictures_.empty()) {
    delivery.ended = endsAt_ && seconds >= *endsAt_;
    delivery.failure = failure_;
  }
  changed_.notify_all();
  return delivery;
}

void MovieFeed::WaitUntilAhead() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return failure_ || (!WantsPicture() && !WantsSound()); });
}

bool MovieFeed::WantsPicture() const { return !endsAt_ && pictures_.size() < kPicturesAhead; }
// Asks when less than 0.25 seconds are left; Decode then reads to 0.5 ahead, so sound comes in
// larger pieces.
bool MovieFeed::WantsSound() const { return soundUntil_ < reached_ + kSoundAhead / 2; }

void MovieFeed::Work(const std::string& path) {
  try {
    Decode(path);
  } catch (const std::exception& error) {
    const std::lock_guard lock(mutex_);
    failure_ = error.what();
    changed_.notify_all();
  }
}

void MovieFeed::Decode(const std::string& path) {
  PictureDecoder video(path);
  SoundDecoder sound(path, kFrequency);
  if (!video.Advance()) throw std::runtime_error("The movie has no pictures");
  TimedPicture first{0, video.Current()};
  const double frameSeconds = video.FrameRate() > 0 ? 1 / video.FrameRate() : 0;
  double latest = 0;

  std::unique_lock lock(mutex_);
  facts_ = {video.FrameRate(), video.FrameCount()};
  pictures_.push_back(std::move(first));
  while (!stopping_) {
    if (WantsSound()) {
      const double until = reached_ + kSoundAhead;
      lock.unlock();
      const std::vector<int16_t> samples = sound.ReadUntil(until);
      lock.lock();
      samples_.insert(samples_.end(), samples.begin(), samples.end());
      soundUntil_ = until;
    } else if (WantsPicture()) {
      lock.unlock();
      const std::optional<double> seconds = video.Advance();
      Bitmap picture = seconds ? video.Current() : Bitmap();
      lock.lock();
      if (seconds) {
        pictures_.push_back({latest = *seconds, std::move(picture)});
      } else {
        // The last picture stays for one frame: at 25 a second, one shown at 9.96 ends at 10.
        endsAt_ = latest + frameSeconds;
      }
    } else {
      changed_.notify_all();
      changed_.wait(lock);
    }
  }
}
