/*
 * Shows the stage through SDL's accelerated renderer. One object is both the window and the
 * surface drawn on: Present passes itself to DrawStage, whose drawing arrives in Clear and Draw,
 * and then presents the result. Each bitmap keeps the texture made for it at its first drawing, so
 * later frames reuse it. OpenGpuScreen decides whether this way of drawing is worth using and
 * otherwise returns null, which leaves the choice of another screen to its caller.
 */
#include <SDL.h>

#include <filesystem>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/render/draw_stage.h"
#include "platform/render/surface.h"
#include "platform/window/screen.h"

namespace {

// A Pixel holds alpha in its top byte, then red, green and blue: 0xFF336699 becomes {0x33, 0x66,
// 0x99, 0xFF}.
SDL_Color ToSdl(Pixel pixel) { return {Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel), Uint8(pixel >> 24)}; }

class GpuScreen final : public Screen, private Surface {
 public:
  explicit GpuScreen(const char* title)
      : Screen(title, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI),
        renderer_(SDL_CreateRenderer(Handle(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
    // The base class has opened the window by now, and its destructor closes it again when this
    // throws.
    if (!renderer_) throw std::runtime_error(SDL_GetError());
  }
  ~GpuScreen() override { SDL_DestroyRenderer(renderer_); }

  PixelSize Pixels() const override {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    return size;
  }

  void Present() override {
    DrawStage(*this);
    SDL_RenderPresent(renderer_);
  }

 private:
  Vec2 Size() const override { return Vec2(Pixels().width, Pixels().height); }
  bool IsLive() const override { return true; }

  void Clear(Color color) override {
    // Full alpha keeps the back buffer opaque. SDL clears the whole target, whatever clip the last
    // Draw has left.
    const SDL_Color bytes = ToSdl(ToPixel(color.WithAlpha(1)));
    SDL_SetRenderDrawColor(renderer_, bytes.r, bytes.g, bytes.b, bytes.a);
    SDL_RenderClear(renderer_);
  }

  void Draw(const Patch& patch) override {
    const auto whole = [](float at) { return static_cast<int>(std::lround(at)); };
    // The edges are rounded before they are subtracted, so clips that share an edge meet without a
    // gap or an overlap: 10.4 to 20.6 becomes 10 to 21, 11 wide.
    const SDL_Rect clip{whole(patch.clip.min.x), whole(patch.clip.min.y),
                        whole(patch.clip.max.x) - whole(patch.clip.min.x),
                        whole(patch.clip.max.y) - whole(patch.clip.min.y)};
    SDL_Texture* texture = TextureOf(patch.bitmap);
    if (!texture || SDL_RectEmpty(&clip)) return;
    // A corner in the bitmap's pixels gives both its place on the surface and its share of the
    // texture: x = 32 in a bitmap 128 wide is 0.25.
    const auto vertex = [&](float x, float y) {
      const Vec2 at = patch.toSurface.Apply({x, y});
      return SDL_Vertex{
          {at.x, at.y}, ToSdl(ToPixel(patch.tint)), {x / patch.bitmap.Width(), y / patch.bitmap.Height()}};
    };
    const auto& [min, max] = patch.part;
    const SDL_Vertex corners[] = {vertex(min.x, min.y), vertex(max.x, min.y), vertex(max.x, max.y),
                                  vertex(min.x, max.y)};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_RenderGeometry(renderer_, texture, corners, std::size(corners), kTriangles, std::size(kTriangles));
  }

  SDL_Texture* TextureOf(const Bitmap& bitmap) {
    if (bitmap.texture) return static_cast<SDL_Texture*>(bitmap.texture.get());
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             bitmap.Width(), bitmap.Height());
    if (!texture) return nullptr;
    // From here the bitmap's pointer holds the texture and destroys it through SDL.
    bitmap.texture.reset(texture, SDL_DestroyTexture);
    SDL_UpdateTexture(texture, nullptr, bitmap.Row(0), bitmap.Width() * sizeof(Pixel));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, premultiplied_);
    return texture;
  }

  SDL_Renderer* renderer_;
  // Colours are already multiplied by their alpha, so the source is added unscaled.
  // Half-transparent white, 0x80808080, gives 128 over black; ordinary blending would multiply
  // again and give 64.
  const SDL_BlendMode premultiplied_ =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
};

// Asked first, because merely starting an emulated OpenGL costs more time and memory than the whole game.
bool HasGraphicsDevice() {
  // With an error code, a failed lookup reads as false instead of throwing.
  std::error_code ignored;
  return std::filesystem::exists("/dev/dri/renderD128", ignored) || std::filesystem::exists("/dev/nvidiactl", ignored);
}

// Needs the current OpenGL context that creating the renderer leaves behind. Without a name to
// judge by, the answer is yes.
bool IsEmulated() {
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? getString(kGlRenderer) : nullptr;
  return !name || SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe");
}

}  // namespace

std::unique_ptr<Screen> OpenGpuScreen(const char* title) {
  // SDL_RENDER_DRIVER in the environment overrules the guess: "opengl" or "software".
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (chosen ? std::string_view(chosen) == "software" : !HasGraphicsDevice()) return nullptr;
  try {
    auto screen = std::make_unique<GpuScreen>(title);
    // A driver named in the environment is kept even if emulated. Otherwise leaving this block
    // closes the window before the caller opens another.
    if (chosen || !IsEmulated()) return screen;
  } catch (const std::runtime_error& error) {
    Log::Debug("Drawing without the graphics card: {}", error.what());
  }
  return nullptr;
}
