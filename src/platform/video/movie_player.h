#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"
#include "platform/sound/pcm_stream.h"
#include "platform/video/movie_feed.h"

// Plays an MP4 file into a picture, in real time and with sound, whatever the time scale and the listener's pause.
class MoviePlayer final : public Component {
 public:
  explicit MoviePlayer(std::string path) : path_(std::move(path)) {}

  // In a later frame, Load ends in `ready` or `failed`, and Play in `ended` or `failed`.
  Event<> ready;
  Event<> ended;
  Event<const std::string&> failed;

  // Starts again from the beginning.
  void Load();
  // Does nothing unless the movie is ready.
  void Play();
  // Raises nothing. The picture keeps its last frame.
  void Stop();

  // Empty until the movie is ready for the first time.
  const Picture& GetPicture() const { return picture_; }
  // Both are 0 when the file does not tell.
  double FrameRate() const { return facts_.frameRate; }
  int64_t FrameCount() const { return facts_.frameCount; }
  double Position() const { return position_; }

  bool IsMuted() const { return muted_; }
  void SetMuted(bool muted);

  // Blocks until every decoder is ahead of its player, for a caller whose frames take no real time.
  static void WaitForDecoders();

 private:
  enum class State { Stopped, Loading, Ready, Playing };

  void OnFrame() override;
  void OnAppPause(bool paused) override;
  void Show(Bitmap frame);
  void Sound(const std::vector<int16_t>& samples);

  std::string path_;
  State state_ = State::Stopped;
  std::unique_ptr<MovieFeed> feed_;
  std::unique_ptr<PcmStream> sound_;
  std::vector<int16_t> waitingSamples_;
  MovieFeed::Facts facts_;
  Picture picture_;
  double position_ = 0;
  bool muted_ = false;
};
