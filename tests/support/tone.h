#pragma once

#include <string>

inline constexpr int kToneFrequency = 8000;
inline constexpr float kToneLevel = 0.5f;

// The bytes of an Ogg Vorbis file that holds a steady mono tone of exactly that length.
std::string EncodeTone(float seconds);
