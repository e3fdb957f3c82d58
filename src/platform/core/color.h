/*
 * Holds a colour as four floats with channel-wise arithmetic. Nothing clamps, so sums and
 * differences can leave the range, and alpha takes part in the operators like the other channels:
 * kWhite * 0.5f is also half transparent.
 */
#pragma once

#include <cstdint>

// Channels run from 0 to 1; alpha is not multiplied in.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // 0xFF8000 becomes r 1, g 128/255 or about 0.5, and b 0, with alpha 1; bits above the lowest 24
  // are ignored.
  static constexpr Color FromHex(std::uint32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
