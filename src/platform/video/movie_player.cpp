/*
 * Each frame asks the feed for whatever is due at the current position, shows the picture, passes
 * on the sound and then settles the state. The position advances only while playing, by real time,
 * so a loaded movie waits at 0 on its first picture. Events are raised last, when the player has
 * already changed state.
 */
#include "platform/video/movie_player.h"

#include "platform/core/per_launch.h"
#include "platform/scene/clock.h"

namespace {

struct Players {
  std::vector<Ref<MoviePlayer>> loaded;
};

}  // namespace

void MoviePlayer::Load() {
  Stop();
  feed_ = std::make_unique<MovieFeed>(path_);
  state_ = State::Loading;
  position_ = 0;
  auto& loaded = PerLaunch<Players>().loaded;
  // Loading again must not list the player twice. Entries that have become empty are dropped on
  // the same pass.
  std::erase_if(loaded, [this](const Ref<MoviePlayer>& player) { return !player || player == this; });
  loaded.emplace_back(this);
}

void MoviePlayer::Play() {
  if (state_ == State::Ready) state_ = State::Playing;
}

void MoviePlayer::Stop() {
  state_ = State::Stopped;
  feed_.reset();
  sound_.reset();
  waitingSamples_.clear();
}

void MoviePlayer::SetMuted(bool muted) {
  muted_ = muted;
  if (sound_) sound_->SetVolume(muted ? 0 : 1);
}

void MoviePlayer::WaitForDecoders() {
  for (const Ref<MoviePlayer>& player : PerLaunch<Players>().loaded) {
    if (player && player->feed_) player->feed_->WaitUntilAhead();
  }
}

void MoviePlayer::OnFrame() {
  if (state_ != State::Loading && state_ != State::Playing) return;
  if (state_ == State::Playing) position_ += Clock::RealDelta();
  MovieFeed::Delivery delivery = feed_->Take(position_);
  facts_ = delivery.facts;
  Sound(delivery.samples);
  if (delivery.picture) Show(std::move(*delivery.picture));

  if (delivery.failure) {
    // Stopping first lets a handler call Load at once without having its new feed thrown away. The
    // delivery is a local, so its error text outlives the feed.
    Stop();
    failed(*delivery.failure);
  } else if (state_ == State::Loading) {
    // Moving the bitmap out above left the optional engaged, so this still tells whether a picture
    // came.
    if (!delivery.picture) return;
    state_ = State::Ready;
    ready();
  } else if (delivery.ended) {
    Stop();
    ended();
  }
}

void MoviePlayer::OnAppPause(bool paused) {
  if (sound_) sound_->SetPaused(paused);
}

void MoviePlayer::Show(Bitmap frame) {
  if (picture_.PixelWidth() != frame.Width() || picture_.PixelHeight() != frame.Height()) {
    picture_ = Picture::Blank(frame.Width(), frame.Height());
  }
  picture_.EditPixels() = std::move(frame);
}

void MoviePlayer::Sound(const std::vector<int16_t>& samples) {
  waitingSamples_.insert(waitingSamples_.end(), samples.begin(), samples.end());
  // Sound that arrives before Play is kept, and goes out in one push with the first playing frame.
  if (state_ != State::Playing || waitingSamples_.empty()) return;
  if (!sound_) {
    sound_ = std::make_unique<PcmStream>("movie", MovieFeed::kFrequency);
    SetMuted(muted_);
  }
  sound_->Push(waitingSamples_);
  waitingSamples_.clear();
}
