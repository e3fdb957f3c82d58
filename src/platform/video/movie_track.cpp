/*
 * Opens one stream of a file and yields its frames by alternating two steps: it receives until the
 * decoder asks for input, then sends one packet. At the end of the file a null packet makes the
 * decoder drain, so the frames it still holds come out before Next gives null. Other negative
 * results become exceptions in Check.
 */
#include "platform/video/movie_track.h"

#include <stdexcept>

namespace {

// Limits the area and not the sides: 8192 x 2048 has the same area as 4096 x 4096.
constexpr int64_t kMostPixels = 4096 * 4096;

}  // namespace

MovieTrack::MovieTrack(const std::string& path, AVMediaType type) {
  // Left to guess, FFmpeg would also follow a playlist in the file's place to other files and addresses.
  const AVInputFormat* mp4 = av_.av_find_input_format("mp4");
  AVFormatContext* file = nullptr;
  Check(av_.avformat_open_input(&file, ("file:" + path).c_str(), mp4, nullptr));
  // Ownership is taken only after success, because avformat_open_input frees the context itself
  // when it fails.
  file_ = Owned(file, av_.avformat_close_input);
  Check(av_.avformat_find_stream_info(file, nullptr));

  const AVCodec* codec = nullptr;
  stream_ = file->streams[Check(av_.av_find_best_stream(file, type, -1, -1, &codec, 0))];
  decoder_ = Owned(av_.avcodec_alloc_context3(codec), av_.avcodec_free_context);
  Check(av_.avcodec_parameters_to_context(decoder_.get(), stream_->codecpar));
  decoder_->max_pixels = kMostPixels;
  Check(av_.avcodec_open2(decoder_.get(), codec, nullptr));
}

const AVFrame* MovieTrack::Next() {
  int result;
  while ((result = av_.avcodec_receive_frame(decoder_.get(), frame_.get())) == AVERROR(EAGAIN)) SendPacket();
  if (result == AVERROR_EOF) return nullptr;
  Check(result);
  return frame_.get();
}

double MovieTrack::SecondsOf(const AVFrame& frame) const {
  if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
  // Makes the track begin at 0: with a start of 1024, a timestamp of 1536 and a time base of
  // 1/12800, the result is 512 / 12800 = 0.04 seconds.
  const double start = stream_->start_time == AV_NOPTS_VALUE ? 0 : stream_->start_time;
  return (frame.best_effort_timestamp - start) * av_q2d(stream_->time_base);
}

int MovieTrack::Check(int result) const {
  if (result >= 0) return result;
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_.av_strerror(result, text, sizeof text);
  throw std::runtime_error(text);
}

void MovieTrack::SendPacket() {
  int result;
  do {
    // The one packet is reused, so its old data is released before each read, also when a packet
    // of another stream is skipped.
    av_.av_packet_unref(packet_.get());
    result = av_.av_read_frame(file_.get(), packet_.get());
  } while (result >= 0 && packet_->stream_index != stream_->index);

  if (result == AVERROR_EOF) {
    // A file that was cut short ends like a whole one, but its index promises more.
    if (packetsRead_ < av_.avformat_index_get_entries_count(stream_))
      throw std::runtime_error("The movie is cut short");
    Check(av_.avcodec_send_packet(decoder_.get(), nullptr));
    return;
  }
  Check(result);
  ++packetsRead_;
  Check(av_.avcodec_send_packet(decoder_.get(), packet_.get()));
}
