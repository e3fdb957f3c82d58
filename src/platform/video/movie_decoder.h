#pragma once

#include <optional>
#include <vector>

#include "platform/render/pixels/bitmap.h"
#include "platform/video/movie_track.h"

// A movie's pictures as bitmaps, shrunk to what the software renderer can draw at speed.
class PictureDecoder {
 public:
  explicit PictureDecoder(const std::string& path) : track_(path, AVMEDIA_TYPE_VIDEO) {}
  ~PictureDecoder() { av_.sws_freeContext(scaler_); }

  // Both are 0 when the file does not tell.
  double FrameRate() const;
  int64_t FrameCount() const { return std::max<int64_t>(track_.Stream().nb_frames, 0); }

  // Moves to the next picture and gives its time; nothing after the last.
  std::optional<double> Advance();
  // All have the size of the first.
  Bitmap Current();

 private:
  const Codecs& av_ = Codecs::Get();
  MovieTrack track_;
  const AVFrame* frame_ = nullptr;
  SwsContext* scaler_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

// A movie's sound as 16-bit stereo. A movie whose sound is missing or broken is a silent one.
class SoundDecoder {
 public:
  SoundDecoder(const std::string& path, int frequency);

  // The samples from the last call's end to at least that time.
  std::vector<int16_t> ReadUntil(double seconds);

 private:
  bool Append(std::vector<int16_t>& samples);

  const Codecs& av_ = Codecs::Get();
  const int frequency_;
  std::optional<MovieTrack> track_;
  CodecObject<SwrContext> resampler_ = Owned(av_.swr_alloc(), av_.swr_free);
  int64_t framesRead_ = 0;
};
