#pragma once

#include <string>

#include "platform/video/codecs.h"

// Decodes the pictures or the sound of an MP4 file. Each track reads the file by itself, so it does not matter how the
// two are interleaved. Every failure is a std::runtime_error.
class MovieTrack {
 public:
  MovieTrack(const std::string& path, AVMediaType type);

  const AVStream& Stream() const { return *stream_; }
  // Valid until the next call; null after the last one.
  const AVFrame* Next();
  // From the start of the track.
  double SecondsOf(const AVFrame& frame) const;

 private:
  int Check(int result) const;
  void SendPacket();

  const Codecs& av_ = Codecs::Get();
  CodecObject<AVFormatContext> file_;
  CodecObject<AVCodecContext> decoder_;
  CodecObject<AVPacket> packet_ = Owned(av_.av_packet_alloc(), av_.av_packet_free);
  CodecObject<AVFrame> frame_ = Owned(av_.av_frame_alloc(), av_.av_frame_free);
  const AVStream* stream_ = nullptr;
  int64_t packetsRead_ = 0;
};
