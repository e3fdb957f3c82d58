/*
 * Decodes a movie's pictures and sound from two separately opened tracks. For pictures, each
 * Advance fetches a frame and Current converts it to a bitmap. Sound is resampled and handed out
 * up to a requested time, and any failure there drops the track, so that later reads give nothing.
 */
#include "platform/video/movie_decoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace {

constexpr double kLongestSide = 1280;
// The scaler writes whole vectors, also at the end of a row.
constexpr int kRowAlignment = 16;

}  // namespace

double PictureDecoder::FrameRate() const {
  const AVRational rate = track_.Stream().avg_frame_rate;
  return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
}

std::optional<double> PictureDecoder::Advance() {
  frame_ = track_.Next();
  return frame_ ? std::optional(track_.SecondsOf(*frame_)) : std::nullopt;
}

// Needs an Advance that has found a picture, since it reads that frame.
Bitmap PictureDecoder::Current() {
  if (width_ == 0) {
    // A 1920 by 1080 movie becomes 1280 by 720, and a smaller one is never enlarged.
    const double shrink = std::min(1.0, kLongestSide / std::max(frame_->width, frame_->height));
    width_ = std::max<int>(1, std::lround(frame_->width * shrink));
    height_ = std::max<int>(1, std::lround(frame_->height * shrink));
  }
  // The context is reused while the frame's size and format stay the same and replaced when they
  // change, so the result must be stored back.
  scaler_ = av_.sws_getCachedContext(scaler_, frame_->width, frame_->height, AVPixelFormat(frame_->format), width_,
                                     height_, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!scaler_) throw std::runtime_error("The movie's pictures cannot be converted");

  // A width of 1280 becomes 1296, so there is spare room even when the width is already a multiple
  // of 16.
  Bitmap padded((width_ / kRowAlignment + 1) * kRowAlignment, height_);
  uint8_t* const planes[4] = {reinterpret_cast<uint8_t*>(padded.EditRow(0))};
  const int strides[4] = {padded.Width() * static_cast<int>(sizeof(Pixel))};
  av_.sws_scale(scaler_, frame_->data, frame_->linesize, 0, frame_->height, planes, strides);

  Bitmap picture(width_, height_);
  for (int y = 0; y < height_; ++y) std::memcpy(picture.EditRow(y), padded.Row(y), width_ * sizeof(Pixel));
  return picture;
}

SoundDecoder::SoundDecoder(const std::string& path, int frequency) : frequency_(frequency) {
  try {
    track_.emplace(path, AVMEDIA_TYPE_AUDIO);
  } catch (const std::runtime_error&) {
    track_.reset();
  }
}

std::vector<int16_t> SoundDecoder::ReadUntil(double seconds) {
  std::vector<int16_t> samples;
  try {
    // Frames are counted from the movie's start. They come in whole blocks, so a call may run past
    // the time, and the next one then reads less.
    while (track_ && framesRead_ < seconds * frequency_) {
      if (!Append(samples)) track_.reset();
    }
  } catch (const std::runtime_error&) {
    track_.reset();
  }
  return samples;
}

bool SoundDecoder::Append(std::vector<int16_t>& samples) {
  const AVFrame* decoded = track_->Next();
  if (!decoded) return false;
  const CodecObject<AVFrame> stereo = Owned(av_.av_frame_alloc(), av_.av_frame_free);
  stereo->format = AV_SAMPLE_FMT_S16;
  stereo->sample_rate = frequency_;
  stereo->ch_layout = {AV_CHANNEL_ORDER_NATIVE, 2, {AV_CH_LAYOUT_STEREO}};
  if (av_.swr_convert_frame(resampler_.get(), stereo.get(), decoded) < 0) return false;
  const auto* first = reinterpret_cast<const int16_t*>(stereo->data[0]);
  // A stereo frame is two samples, left and right in turn.
  samples.insert(samples.end(), first, first + 2 * stereo->nb_samples);
  framesRead_ += stereo->nb_samples;
  return true;
}
