/*
 * Synthesises a sine wave and encodes it in memory with libvorbis. EncodeTone queues the headers
 * and then the audio as packets in one Ogg stream, and AppendPages moves the finished pages into
 * the result.
 */
#include "support/tone.h"

#include <vorbis/vorbisenc.h>

#include <cmath>

#include "platform/core/math.h"

namespace {

// Flushing forces out pages that are only partly filled, so no packet stays behind in the stream.
void AppendPages(ogg_stream_state& stream, std::string& bytes) {
  for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
    bytes.append(page.header, page.header + page.header_len);
    bytes.append(page.body, page.body + page.body_len);
  }
}

void EncodeWaitingSamples(vorbis_dsp_state& encoder, vorbis_block& block, ogg_stream_state& stream) {
  while (vorbis_analysis_blockout(&encoder, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder, &packet) != 0;) ogg_stream_packetin(&stream, &packet);
  }
}

}  // namespace

std::string EncodeTone(float seconds) {
  vorbis_info format;
  vorbis_comment comment;
  vorbis_dsp_state encoder;
  vorbis_block block;
  ogg_stream_state stream;
  vorbis_info_init(&format);
  vorbis_encode_init_vbr(&format, 1, kToneFrequency, 0.3f);
  vorbis_comment_init(&comment);
  vorbis_analysis_init(&encoder, &format);
  vorbis_block_init(&encoder, &block);
  ogg_stream_init(&stream, 1);

  std::string bytes;
  ogg_packet headers[3];
  vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
  for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
  // Flushed before any audio is queued, since Vorbis audio must begin on a fresh page.
  AppendPages(stream, bytes);

  const int count = static_cast<int>(std::lround(seconds * kToneFrequency));
  float* samples = vorbis_analysis_buffer(&encoder, count)[0];
  // One period is 20 samples, so at 8000 samples a second the tone is 400 Hz. The remainder keeps
  // the sine's argument small, and so precise, however long the tone is.
  for (int i = 0; i < count; ++i) samples[i] = kToneLevel * std::sin(2 * kPi * static_cast<float>(i % 20) / 20);
  vorbis_analysis_wrote(&encoder, count);
  // Zero samples mark the end of the stream. This lets the encoder finish its last block and
  // record the exact length.
  vorbis_analysis_wrote(&encoder, 0);
  EncodeWaitingSamples(encoder, block, stream);
  AppendPages(stream, bytes);

  // Torn down in reverse order of setup: the encoder refers to format, so format goes last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&encoder);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&format);
  return bytes;
}
