#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SoundClip;
using ClipRef = std::shared_ptr<const SoundClip>;  // Null is "no clip".

// An Ogg Vorbis resource. It costs next to nothing to hold: its samples are decoded only while it plays.
class SoundClip {
 public:
  // By resource name without the extension, such as "Sounds/NonLanguage/Horn". Load logs an error when it is missing.
  static ClipRef Find(std::string_view resource);
  static ClipRef Load(std::string_view resource);
  static std::vector<ClipRef> LoadAll(std::string_view folder);

  SoundClip(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

  const std::string& Name() const { return name_; }  // Without folder and extension.
  const std::string& Path() const { return path_; }
  // A file that does not decode is reported once and has no samples.
  int64_t Samples() const { return Measured().samples; }
  int Frequency() const { return Measured().frequency; }
  float Length() const { return static_cast<float>(Samples()) / static_cast<float>(Frequency()); }

 private:
  struct Measure {
    int64_t samples = 0;
    int frequency = 44100;
  };
  const Measure& Measured() const;

  std::string name_;
  std::string path_;
  mutable std::optional<Measure> measure_;
};
