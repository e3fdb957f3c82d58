/*
 * Decodes through vorbisfile, which yields float levels for each channel, and turns them into
 * interleaved 16-bit pairs.
 */
#include "platform/sound/ogg_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace {

// Decoded levels can go slightly beyond 1, and the clamp keeps them from overflowing: 1.2 becomes
// 32767, and -1 becomes -32767.
int16_t ToSample(float level) { return static_cast<int16_t>(std::clamp(level, -1.0f, 1.0f) * 32767); }

}  // namespace

OggReader::OggReader(const std::string& path) : file_(std::make_unique<OggVorbis_File>()) {
  // A null file_ marks the failure for IsOpen and keeps the destructor from clearing a file that
  // never opened.
  if (ov_fopen(path.c_str(), file_.get()) != 0) file_.reset();
}

OggReader::~OggReader() {
  if (file_) ov_clear(file_.get());
}

int64_t OggReader::Frames() const { return std::max<int64_t>(ov_pcm_total(file_.get(), -1), 0); }

int OggReader::Frequency() const { return static_cast<int>(ov_info(file_.get(), 0)->rate); }

void OggReader::Seek(double seconds) { ov_time_seek(file_.get(), seconds); }

bool OggReader::Read(size_t frames, std::vector<int16_t>& samples) {
  float** levels = nullptr;
  const long count = ov_read_float(file_.get(), &levels, static_cast<int>(frames), nullptr);
  // A hole is a gap in the data, not the end: it gives true with nothing appended, so the caller
  // reads on.
  if (count <= 0) return count == OV_HOLE;
  // Mono is doubled into both sides; channels after the second are ignored.
  const int right = ov_info(file_.get(), -1)->channels > 1 ? 1 : 0;
  for (long i = 0; i < count; ++i) {
    samples.push_back(ToSample(levels[0][i]));
    samples.push_back(ToSample(levels[right][i]));
  }
  return true;
}
