/*
 * Streams channels of sound through OpenAL, whose functions come from a shared library. An added
 * channel gets a Player with its own source and a set of buffers, and plays for as long as the
 * owner keeps calling Feed. A feed applies the channel's controls, takes back spent buffers,
 * refills them from the channel's Read and drops the players that have ended. The quiet-feed count
 * is also the sleep state: at its limit the device is paused, until a feed finds an audible
 * player.
 */
#include "platform/sound/speaker_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/device/shared_library.h"

namespace {

// Eight full buffers hold 8 * 2048 = 16384 frames, about 0.34 s at 48 kHz and pitch 1. A feed that
// comes later than that finds the source run dry.
constexpr size_t kBuffersPerChannel = 8;
constexpr size_t kFramesPerBuffer = 2048;
// A stopped sound is turned down for a moment first, or it would click.
constexpr int kFeedsToDieAway = 4;
// An open device mixes silence for ever, which costs CPU.
constexpr int kQuietFeedsUntilSleep = 100;

}  // namespace

// The order of the members matters: the functions need the library, and opening the device and
// context needs the functions.
struct SpeakerDevice::OpenAl {
  SharedLibrary library{"libopenal.so.1"};
  SHARED_FUNCTION(library, alcOpenDevice);
  SHARED_FUNCTION(library, alcCloseDevice);
  SHARED_FUNCTION(library, alcCreateContext);
  SHARED_FUNCTION(library, alcDestroyContext);
  SHARED_FUNCTION(library, alcMakeContextCurrent);
  SHARED_FUNCTION(library, alcDevicePauseSOFT);
  SHARED_FUNCTION(library, alcDeviceResumeSOFT);
  SHARED_FUNCTION(library, alGenSources);
  SHARED_FUNCTION(library, alDeleteSources);
  SHARED_FUNCTION(library, alGenBuffers);
  SHARED_FUNCTION(library, alDeleteBuffers);
  SHARED_FUNCTION(library, alBufferData);
  SHARED_FUNCTION(library, alSourcef);
  SHARED_FUNCTION(library, alSourcei);
  SHARED_FUNCTION(library, alGetSourcei);
  SHARED_FUNCTION(library, alSourceQueueBuffers);
  SHARED_FUNCTION(library, alSourceUnqueueBuffers);
  SHARED_FUNCTION(library, alSourcePlay);
  SHARED_FUNCTION(library, alSourcePause);
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;

  // A context must not be current when it is destroyed, and a device closes only after its
  // contexts are gone.
  ~OpenAl() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }
};

// Streams one channel through a ring of buffers.
class SpeakerDevice::Player {
 public:
  Player(OpenAl& al, std::shared_ptr<OutputChannel> channel) : al_(al), channel_(std::move(channel)) {
    al_.alGenSources(1, &source_);
    // Left and right go straight to their outputs, without being placed as virtual speakers.
    al_.alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    al_.alGenBuffers(kBuffersPerChannel, buffers_.data());
    free_.assign(buffers_.begin(), buffers_.end());
  }
  Player(const Player&) = delete;

  ~Player() {
    // The source goes first, because OpenAL refuses to delete a buffer that is still queued on
    // one.
    al_.alDeleteSources(1, &source_);
    al_.alDeleteBuffers(kBuffersPerChannel, buffers_.data());
  }

  bool IsAudible() const { return !channel_->paused; }

  // False once the channel has ended.
  bool Feed() {
    if (channel_->stopped) {
      al_.alSourcef(source_, AL_GAIN, 0);
      // The first three feeds after the stop keep the player, and the fourth drops it.
      return ++feedsSinceStop_ < kFeedsToDieAway;
    }
    al_.alSourcef(source_, AL_GAIN, channel_->gain);
    al_.alSourcef(source_, AL_PITCH, channel_->pitch);
    // Read first: a source that runs dry after its buffers were counted would play the spent ones again.
    const bool playing = Get(AL_SOURCE_STATE) == AL_PLAYING;
    Refill();
    // With nothing queued, a draining channel has ended. Any other keeps its player and waits for
    // more samples.
    if (free_.size() == kBuffersPerChannel) return !channel_->draining;
    if (channel_->paused) {
      al_.alSourcePause(source_);
    } else if (!playing) {
      // This also restarts a source that ran dry. One that runs dry after the state was read is
      // started by the next feed.
      al_.alSourcePlay(source_);
    }
    return true;
  }

 private:
  ALint Get(ALenum property) const {
    ALint value = 0;
    al_.alGetSourcei(source_, property, &value);
    return value;
  }

  void Refill() {
    for (ALint spent = Get(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
      // The name of the oldest spent buffer is written into the new slot, so free_ holds just the
      // buffers that are not queued.
      al_.alSourceUnqueueBuffers(source_, 1, &free_.emplace_back());
    }
    // A paused channel is not read, so it loses no samples.
    while (!free_.empty() && !channel_->paused) {
      const auto [samples, frequency] = channel_->Read(kFramesPerBuffer);
      if (samples.empty()) break;
      // Left and right samples both count: 2048 stereo frames are 4096 samples, or 8192 bytes.
      const auto bytes = static_cast<ALsizei>(samples.size() * sizeof(int16_t));
      al_.alBufferData(free_.back(), AL_FORMAT_STEREO16, samples.data(), bytes, frequency);
      al_.alSourceQueueBuffers(source_, 1, &free_.back());
      free_.pop_back();
    }
  }

  OpenAl& al_;
  std::shared_ptr<OutputChannel> channel_;
  ALuint source_ = 0;
  std::array<ALuint, kBuffersPerChannel> buffers_{};
  std::vector<ALuint> free_;
  int feedsSinceStop_ = 0;
};

SpeakerDevice::SpeakerDevice() : al_(std::make_unique<OpenAl>()) {
  if (!al_->context || !al_->alcMakeContextCurrent(al_->context)) throw std::runtime_error("no audio device");
}

// Members are destroyed in reverse order, so the players delete their sources while the context
// still exists.
SpeakerDevice::~SpeakerDevice() = default;

void SpeakerDevice::Add(std::shared_ptr<OutputChannel> channel) { players_.emplace_back(*al_, std::move(channel)); }

bool SpeakerDevice::Feed() {
  // The predicate does the feeding, once for each player, even while the device sleeps.
  players_.remove_if([](Player& player) { return !player.Feed(); });
  const bool asleep = quietFeeds_ == kQuietFeedsUntilSleep;
  if (std::ranges::any_of(players_, &Player::IsAudible)) {
    if (asleep) al_->alcDeviceResumeSOFT(al_->device);
    quietFeeds_ = 0;
  } else if (!asleep && ++quietFeeds_ == kQuietFeedsUntilSleep) {
    al_->alcDevicePauseSOFT(al_->device);
  }
  return quietFeeds_ < kQuietFeedsUntilSleep;
}

void SpeakerDevice::Sleep() {
  // Setting the count to its limit makes the next audible feed resume the device, and keeps a
  // second call from pausing it again.
  if (quietFeeds_ != kQuietFeedsUntilSleep) al_->alcDevicePauseSOFT(al_->device);
  quietFeeds_ = kQuietFeedsUntilSleep;
}
