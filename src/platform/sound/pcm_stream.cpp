/*
 * Queues pushed samples until the output's thread reads them. The stream and the output share the
 * channel, and a mutex guards the queue between the pushing and the reading thread.
 */
#include "platform/sound/pcm_stream.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "platform/sound/sound_output.h"

class PcmStream::Channel final : public OutputChannel {
 public:
  Channel(std::string soundName, int frequency) : OutputChannel(std::move(soundName)), frequency_(frequency) {}

  void Push(std::span<const int16_t> samples) {
    constexpr int kMaxSeconds = 5;
    const std::lock_guard lock(mutex_);
    waiting_.insert(waiting_.end(), samples.begin(), samples.end());
    // Two samples make a frame: at 48000 Hz the limit is 480000 samples, and a queue of 480100
    // loses its oldest 100. Pushes must hold whole pairs, or left and right would swap.
    const auto excess = std::ssize(waiting_) - 2 * kMaxSeconds * frequency_;
    if (excess > 0) waiting_.erase(waiting_.begin(), waiting_.begin() + excess);
  }

  Chunk Read(size_t frames) override {
    const std::lock_guard lock(mutex_);
    // Takes whole pairs only: with 7 samples waiting and 10 frames wanted, 6 go and 1 stays. An
    // empty queue gives an empty chunk, which means "none for now", not the end.
    const auto end = waiting_.begin() + static_cast<ptrdiff_t>(2 * std::min(frames, waiting_.size() / 2));
    Chunk chunk{{waiting_.begin(), end}, frequency_};
    waiting_.erase(waiting_.begin(), end);
    return chunk;
  }

 private:
  const int frequency_;
  std::mutex mutex_;
  std::deque<int16_t> waiting_;
};

PcmStream::PcmStream(std::string name, int frequency)
    : channel_(std::make_shared<Channel>(std::move(name), frequency)) {
  SoundOutput::Send(channel_);
}

// The output may still hold the channel, so the flag ends the sound, not the release of the
// pointer.
PcmStream::~PcmStream() { channel_->stopped = true; }

void PcmStream::Push(std::span<const int16_t> samples) { channel_->Push(samples); }
void PcmStream::SetVolume(float volume) { channel_->gain = volume; }
void PcmStream::SetPaused(bool paused) { channel_->paused = paused; }
