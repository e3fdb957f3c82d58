#pragma once

#include "platform/core/event.h"

// What the player hears as a whole.
namespace SoundListener {

float Volume();
void SetVolume(float volume);  // Clamped to 0..1.

// Holds every source where it is, except those that ignore this pause.
bool IsPaused();
void SetPaused(bool paused);

Event<>& Changed();

}  // namespace SoundListener
