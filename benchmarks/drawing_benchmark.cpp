/*
 * Times the drawing of a whole scene into a bitmap in memory under four loads: turning sprites, a
 * changing zoom, a changing mask and a half-transparent black sprite. The fixture sets up a new
 * harness with a camera and a backdrop, and each benchmark adds its own nodes. Measure then
 * alternates a change to the scene with a draw, so both count towards the time.
 */
#include <benchmark/benchmark.h>

#include "platform/render/camera.h"
#include "platform/render/draw_stage.h"
#include "platform/render/pixels/soft_surface.h"
#include "platform/render/sprite.h"
#include "support/harness.h"

namespace {

// The screen of a machine without a graphics card, at 1280x720, with a backdrop on it.
class SoftScreen : public benchmark::Fixture {
 protected:
  void SetUp(benchmark::State&) override {
    harness_.emplace();
    Scene().Child("Camera").Add<Camera>();
    Scene().Child("Backdrop").Add<Sprite>("menu/yard");
  }
  void TearDown(benchmark::State&) override { harness_.reset(); }

  static Node& Scene() { return Stage::ActiveScene(); }

  static void Measure(benchmark::State& state, const std::function<void(int frame)>& change) {
    Bitmap screen(Display::Width(), Display::Height());
    DrawnFrame drawn;
    const auto draw = [&] {
      SoftSurface surface(screen, drawn);
      DrawStage(surface);
    };
    // Drawn outside the timed loop, so that the one-off costs of a first draw do not count.
    draw();
    int frame = 0;
    for (auto _ : state) {
      change(frame++);
      draw();
    }
  }

 private:
  std::optional<Harness> harness_;
};

// Budget: 5 ms.
BENCHMARK_DEFINE_F(SoftScreen, FortyTurningSprites)(benchmark::State& state) {
  std::vector<Node*> nodes;
  for (int i = 0; i < 40; ++i) {
    // Eight columns run from x = -7 to 7 and five rows from y = -4 to 4: sprite 39 lands at (7,
    // 4).
    nodes.push_back(&Scene().Child("Sprite", Vec2(i % 8 * 2 - 7, i / 8 * 2 - 4)));
    const auto& sprite = nodes.back()->Add<Sprite>("common/button_home");
    // Makes each picture 2 wide, the spacing of the grid.
    nodes.back()->SetScale(2 / sprite.picture.Size().x);
  }
  Measure(state, [&](int frame) {
    // The counter also advances from node to node, but only in this call's copy. Call 0 sets 7, 14
    // and so on up to 280, call 1 starts at 14, so each node turns by 7 a frame.
    for (Node* node : nodes) node->SetLocalAngle(++frame * 7);
  });
}

BENCHMARK_DEFINE_F(SoftScreen, ZoomingCamera)(benchmark::State& state) {
  // Falls from 5 to 2.05 over 60 frames, then jumps back to 5.
  Measure(state, [](int frame) { Camera::Main()->halfHeight = 5 - frame % 60 * 0.05f; });
}

BENCHMARK_DEFINE_F(SoftScreen, WipingAMask)(benchmark::State& state) {
  auto& dirt = Scene().Child("Dirt").Add<Sprite>(Picture::Blank(1100, 550, {0.4f, 0.3f, 0.2f, 0.8f}));
  dirt.mask = std::make_shared<AlphaMask>(110, 110);
  // The value differs from that of the frame before, so the mask really changes between draws.
  Measure(state, [&](int frame) { dirt.mask->Set(55, 55, frame % 256); });
}

BENCHMARK_DEFINE_F(SoftScreen, Fading)(benchmark::State& state) {
  Scene().Child("Shade").SetScale(2000).Add<Sprite>(Picture::Blank(1, 1)).color = kBlack.WithAlpha(0.5f);
  // Nothing changes here, so this is the cost of drawing a still scene again.
  Measure(state, [](int) {});
}

BENCHMARK_REGISTER_F(SoftScreen, FortyTurningSprites)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(SoftScreen, ZoomingCamera)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(SoftScreen, WipingAMask)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(SoftScreen, Fading)->Unit(benchmark::kMillisecond);

}  // namespace
