#pragma once

#include <cstdint>

// The only source of time. It moves once a frame, by whatever the window or the test driver passes to Frame::Run.
namespace Clock {

inline constexpr float kFixedStep = 0.02f;

// Game time, which follows the time scale.
float Now();
float Delta();

// Time that goes on while the game is paused.
float RealNow();
float RealDelta();

// For waits, which must stay exact after many hours.
double ExactNow();
double ExactRealNow();

float Scale();
void SetScale(float scale);

std::int64_t FrameNumber();

// Called by Frame::Run. A very long frame counts as a short one.
void Advance(double realSeconds);

}  // namespace Clock
