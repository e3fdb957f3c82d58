#pragma once

#include <chrono>
#include <memory>

#include "platform/render/display.h"

class Screen;
class WindowInput;
union SDL_Event;

// The game's window and its main loop. Open it before the launch, and keep it until after App::Shutdown.
class DesktopWindow final : private DisplayBackend {
 public:
  // Throws std::runtime_error when there is no display.
  explicit DesktopWindow(const char* title);
  ~DesktopWindow() override;

  // Runs frames until the app is asked to quit. Time stands still while the window is hidden or has lost the focus.
  void Run();

 private:
  using Time = std::chrono::steady_clock::time_point;

  void RequestSize(int width, int height) override;
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void FollowSize();
  void UpdatePause();
  void RunFrame();
  void Doze();

  std::unique_ptr<Screen> screen_;
  std::unique_ptr<WindowInput> input_;
  Time lastFrame_;
  Time nextFrame_;
  bool visible_ = true;
  bool focused_ = true;
  bool paused_ = false;
  bool needsRedraw_ = false;
};
