#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

// Decodes an Ogg Vorbis file to 16-bit stereo.
class OggReader {
 public:
  explicit OggReader(const std::string& path);
  ~OggReader();

  // The other operations need an open file.
  bool IsOpen() const { return file_ != nullptr; }
  int64_t Frames() const;
  int Frequency() const;
  void Seek(double seconds);
  // Appends up to that many frames; false at the end of the file.
  bool Read(size_t frames, std::vector<int16_t>& samples);

 private:
  std::unique_ptr<OggVorbis_File> file_;
};
