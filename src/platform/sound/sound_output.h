#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One sound on its way to the speakers. The game sets the controls; the output's thread reads them and the samples.
class OutputChannel {
 public:
  struct Chunk {
    std::vector<int16_t> samples;  // Left and right in turn. Empty when there are none for now.
    int frequency = 0;
  };

  explicit OutputChannel(std::string soundName) : name(std::move(soundName)) {}
  virtual ~OutputChannel() = default;

  virtual Chunk Read(size_t frames) = 0;

  const std::string name;
  std::atomic<float> gain = 1;
  std::atomic<float> pitch = 1;
  std::atomic<bool> paused = false;
  std::atomic<bool> loop = false;
  std::atomic<bool> draining = false;  // Play what is left, then end.
  std::atomic<bool> stopped = false;   // End now.
};

// The sound back end. The game's timing never depends on it, and without one the game is silent.
class SoundOutput {
 public:
  static void Install(std::unique_ptr<SoundOutput> output);
  static void Send(std::shared_ptr<OutputChannel> channel);
  // Holds everything where it is, for while no frames run.
  static void Suspend(bool suspended);

  virtual ~SoundOutput() = default;

 protected:
  virtual void Play(std::shared_ptr<OutputChannel> channel) = 0;

  std::atomic<bool> suspended_ = false;
};
