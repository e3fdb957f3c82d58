/*
 * Measures and draws text with SDL_ttf and keeps the results. Widths are stored per weight for a
 * size of 1, so one measurement serves every size. Drawn lines live in two maps, one for this
 * frame and one for the frame before: Render moves a line forward when it is used again, and
 * EndFrame drops those left behind.
 */
#include "platform/render/typeface.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <utility>

namespace {

// SDL_ttf reports whole pixels, so measuring large and dividing gives steps of 1/256 of the size:
// 640 pixels become 2.5.
constexpr int kMeasuringSize = 256;
constexpr size_t kMostWidthsKept = 2000;

TTF_Font* Open(const char* file) {
  TTF_Font* face = TTF_OpenFont((std::string(ZORBU_FONT_FOLDER "/") + file).c_str(), kMeasuringSize);
  if (!face) throw std::runtime_error(TTF_GetError());
  // Hinting would make the width of a text depend on the size of the window.
  TTF_SetFontHinting(face, TTF_HINTING_NONE);
  return face;
}

Bitmap WhiteWithAlphaOf(const SDL_Surface& surface) {
  Bitmap bitmap(surface.w, surface.h);
  for (int y = 0; y < surface.h; ++y) {
    const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
    Pixel* out = bitmap.EditRow(y);
    // White multiplied by its alpha has that alpha in all four bytes: 0x80 gives 0x80808080.
    for (int x = 0; x < surface.w; ++x) out[x] = AlphaOf(in[x]) * 0x01010101;
  }
  return bitmap;
}

}  // namespace

Typeface::Weight::Weight(const char* file) : measuring(Open(file), TTF_CloseFont), drawing(Open(file), TTF_CloseFont) {}

Typeface::Typeface() {
  TTF_Init();
  regular_ = std::make_unique<Weight>("Comfortaa-Regular.ttf");
  bold_ = std::make_unique<Weight>("Comfortaa-Bold.ttf");
}

// The faces must close before TTF_Quit, but members would be destroyed only after this body.
Typeface::~Typeface() {
  regular_.reset();
  bold_.reset();
  TTF_Quit();
}

float Typeface::Width(std::string_view text, bool bold) {
  Weight& weight = bold ? *bold_ : *regular_;
  if (const auto known = weight.widths.find(text); known != weight.widths.end()) return known->second;
  if (weight.widths.size() >= kMostWidthsKept) weight.widths.clear();
  std::string key(text);
  int width = 0;
  TTF_SizeUTF8(weight.measuring.get(), key.c_str(), &width, nullptr);
  return weight.widths[std::move(key)] = static_cast<float>(width) / kMeasuringSize;
}

float Typeface::Height() const {
  return static_cast<float>(TTF_FontHeight(regular_->measuring.get())) / kMeasuringSize;
}

const Bitmap& Typeface::Render(const Line& line) {
  // Moving the map node copies no pixels and keeps references to the bitmap valid. If the line is
  // not there, the handle is empty and inserting it does nothing.
  drawnNow_.insert(drawnBefore_.extract(line));
  const auto [entry, isNew] = drawnNow_.try_emplace(line);
  if (!isNew) return entry->second;

  // Sizes are whole points; a low resolution makes a point a fraction of a pixel.
  constexpr int kDpi = 72 / kStepsPerPixel;
  TTF_Font* face = (line.bold ? bold_ : regular_)->drawing.get();
  TTF_SetFontSizeDPI(face, line.size, kDpi, kDpi);
  // The face keeps its settings between calls, so both are set each time. Outlines round up to
  // whole pixels: 5 quarter pixels become 2.
  TTF_SetFontOutline(face, (line.outline + kStepsPerPixel - 1) / kStepsPerPixel);
  if (SDL_Surface* surface = TTF_RenderUTF8_Blended(face, line.text.c_str(), {255, 255, 255, 255})) {
    entry->second = WhiteWithAlphaOf(*surface);
    SDL_FreeSurface(surface);
  }
  // A failed drawing leaves an empty bitmap, which is kept like any other.
  return entry->second;
}

void Typeface::EndFrame() { drawnBefore_ = std::exchange(drawnNow_, {}); }
