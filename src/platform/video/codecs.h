/*
 * Loads the FFmpeg libraries at run time and gathers the functions that the movie code calls.
 * Codecs::Get loads them all on its first call and hands out the same object from then on. Owned
 * wraps what those functions allocate, so that it is released through the matching function.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>

#include "platform/device/shared_library.h"

// FFmpeg and its hundred dependencies would double the game's memory, so they are loaded with the first movie.
struct Codecs {
  // Throws std::runtime_error when a library is missing.
  static const Codecs& Get() {
    // If loading throws, the object does not count as made, and the next call tries again.
    static const Codecs codecs;
    return codecs;
  }

  // The file name carries the major version of the headers compiled against, because the layout of
  // FFmpeg's structs may change between major versions. Members are built in order, so each
  // library must stand above its functions.
  SharedLibrary util{"libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR)};
  SHARED_FUNCTION(util, av_frame_alloc);
  SHARED_FUNCTION(util, av_frame_free);
  SHARED_FUNCTION(util, av_log_set_level);
  SHARED_FUNCTION(util, av_strerror);

  SharedLibrary codec{"libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR)};
  SHARED_FUNCTION(codec, av_packet_alloc);
  SHARED_FUNCTION(codec, av_packet_free);
  SHARED_FUNCTION(codec, av_packet_unref);
  SHARED_FUNCTION(codec, avcodec_alloc_context3);
  SHARED_FUNCTION(codec, avcodec_free_context);
  SHARED_FUNCTION(codec, avcodec_open2);
  SHARED_FUNCTION(codec, avcodec_parameters_to_context);
  SHARED_FUNCTION(codec, avcodec_receive_frame);
  SHARED_FUNCTION(codec, avcodec_send_packet);

  SharedLibrary format{"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)};
  SHARED_FUNCTION(format, av_find_best_stream);
  SHARED_FUNCTION(format, av_find_input_format);
  SHARED_FUNCTION(format, av_read_frame);
  SHARED_FUNCTION(format, avformat_close_input);
  SHARED_FUNCTION(format, avformat_find_stream_info);
  SHARED_FUNCTION(format, avformat_index_get_entries_count);
  SHARED_FUNCTION(format, avformat_open_input);

  SharedLibrary scale{"libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)};
  SHARED_FUNCTION(scale, sws_freeContext);
  SHARED_FUNCTION(scale, sws_getCachedContext);
  SHARED_FUNCTION(scale, sws_scale);

  SharedLibrary resample{"libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)};
  SHARED_FUNCTION(resample, swr_alloc);
  SHARED_FUNCTION(resample, swr_convert_frame);
  SHARED_FUNCTION(resample, swr_free);

 private:
  // The body runs after the members are built, so the function it calls is already loaded.
  Codecs() { av_log_set_level(AV_LOG_QUIET); }
};

// Owns an object that FFmpeg frees through the address of its pointer.
template <class T>
struct CodecRelease {
  void (*release)(T**) = nullptr;
  // FFmpeg sets the pointer it is given to null; here that is only this local copy.
  void operator()(T* object) const { release(&object); }
};

template <class T>
using CodecObject = std::unique_ptr<T, CodecRelease<T>>;

template <class T>
CodecObject<T> Owned(T* object, void (*release)(T**)) {
  // FFmpeg's allocators return null on failure, which becomes an exception here, so callers need
  // not check.
  if (!object) throw std::bad_alloc();
  return CodecObject<T>(object, {release});
}
