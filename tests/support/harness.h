#pragma once

#include <cstdint>
#include <functional>

#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/scene/stage.h"
#include "support/journal.h"
#include "support/surroundings.h"

// One launch of the platform without a window or a sound device, on a virtual clock of 60 frames a second. It starts
// empty: build nodes under Stage::ActiveScene(), or call LaunchGame() for the whole game.
class Harness : public Surroundings {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  struct Options {
    std::uint64_t seed = 1;
    std::string home;       // Where all that is stored goes; a fresh temporary folder when empty.
    std::string resources;  // A file in this folder takes the place of the shipped one.
    int width = Display::kUsualWidth;
    int height = Display::kUsualHeight;
  };

  Harness();
  explicit Harness(Options options);
  ~Harness();

  // Quits and starts an empty platform again on the same stored data.
  void Relaunch();

  void Step(int frames = 1);
  void Wait(double seconds);
  // False when the time ran out first.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);

  // Each is followed by one frame. Pixels count from the top left, as in a screenshot; see PixelOf.
  void Down(Vec2 pixel, int finger = 0);
  void Move(Vec2 pixel, int finger = 0);
  void Up(int finger = 0);
  void Press(Key key);

  void Tap(Vec2 pixel);
  void Drag(Vec2 from, Vec2 to, int frames = 12);

  // As when the window is hidden: the fingers are cancelled, and the app is paused.
  void Suspend();
  void Resume();

  // Followed by one frame.
  void Resize(int width, int height);
  // Draws the screen into a PNG file. To look at pixels, use Display::Screenshot.
  void Shot(const std::string& path);

  Journal journal;

 private:
  void Begin();

  Options options_;
};
