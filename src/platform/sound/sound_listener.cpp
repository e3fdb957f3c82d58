/*
 * Holds the volume and pause that apply to the listener for this launch, and tells subscribers
 * when a setter runs, even if the value stays the same.
 */
#include "platform/sound/sound_listener.h"

#include <algorithm>

#include "platform/core/per_launch.h"

namespace {

struct Listener {
  float volume = 1;
  bool paused = false;
  Event<> changed;
};

}  // namespace

namespace SoundListener {

float Volume() { return PerLaunch<Listener>().volume; }

void SetVolume(float volume) {
  PerLaunch<Listener>().volume = std::clamp(volume, 0.0f, 1.0f);
  // Raised after storing, since handlers read the new value back through Volume and IsPaused.
  Changed()();
}

bool IsPaused() { return PerLaunch<Listener>().paused; }

void SetPaused(bool paused) {
  PerLaunch<Listener>().paused = paused;
  Changed()();
}

Event<>& Changed() { return PerLaunch<Listener>().changed; }

}  // namespace SoundListener
