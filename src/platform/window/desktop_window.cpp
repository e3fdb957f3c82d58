#include "platform/window/desktop_window.h"

#include <SDL.h>
#include <malloc.h>

#include <thread>
#include <utility>

#include "platform/device/device.h"
#include "platform/scene/app.h"
#include "platform/scene/frame.h"
#include "platform/sound/sound_output.h"
#include "platform/window/screen.h"
#include "platform/window/window_input.h"

namespace {

// A shade under a sixtieth of a second, so that a 60 Hz screen that waits for its refresh sets the pace.
constexpr std::chrono::microseconds kShortestFrame(16'600);
constexpr int kDozeMilliseconds = 500;

void FollowSleepTimeout() {
  const bool maySleep = Device::SleepTimeout() != Device::kNeverSleep;
  if (maySleep != SDL_IsScreenSaverEnabled()) maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

}  // namespace

DesktopWindow::DesktopWindow(const char* title) {
  // A fixed threshold makes the memory of a freed picture go back to the system.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  screen_ = Screen::Open(title);
  input_ = std::make_unique<WindowInput>(screen_->Handle());
  Display::Use(this);
  FollowSize();
  Frame::On(Phase::Draw) += [this] {
    if (visible_) screen_->Present();
  };
}

DesktopWindow::~DesktopWindow() {
  screen_.reset();
  SDL_Quit();
}

void DesktopWindow::Run() {
  lastFrame_ = nextFrame_ = std::chrono::steady_clock::now();
  while (!App::IsQuitRequested()) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    input_->CheckMouse();
    UpdatePause();
    paused_ ? Doze() : RunFrame();
  }
}

void DesktopWindow::RequestSize(int width, int height) { SDL_SetWindowSize(screen_->Handle(), width, height); }

void DesktopWindow::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return App::RequestQuit();
  if (event.type == SDL_WINDOWEVENT) return HandleWindowEvent(event.window.event);
  // Not every desktop gives the focus to a window that is touched.
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) focused_ = true;
  input_->Feed(event);
}

void DesktopWindow::HandleWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = kind == SDL_WINDOWEVENT_FOCUS_GAINED;
      break;
    case SDL_WINDOWEVENT_SHOWN:
      // Without a window manager nobody would hand the focus back.
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      FollowSize();
      break;
    case SDL_WINDOWEVENT_ENTER:
    case SDL_WINDOWEVENT_LEAVE:
    case SDL_WINDOWEVENT_MOVED:
      return;
  }
  visible_ = !(SDL_GetWindowFlags(screen_->Handle()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
  needsRedraw_ = true;
  screen_->Invalidate();
}

void DesktopWindow::FollowSize() {
  const PixelSize size = screen_->Pixels();
  Display::SetSize(size.width, size.height);
  input_->FollowSize();
}

void DesktopWindow::UpdatePause() {
  const bool paused = !visible_ || !focused_;
  if (std::exchange(paused_, paused) == paused) return;
  SoundOutput::Suspend(paused);
  if (paused) {
    input_->Cancel();
    App::SetFocused(false);
    App::SetPaused(true);
  } else {
    App::SetPaused(false);
    App::SetFocused(true);
    lastFrame_ = std::chrono::steady_clock::now();
  }
}

void DesktopWindow::RunFrame() {
  const Time now = std::chrono::steady_clock::now();
  nextFrame_ = std::max(nextFrame_ + kShortestFrame, now + kShortestFrame / 2);
  Frame::Run(std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count());
  FollowSleepTimeout();
  std::this_thread::sleep_until(nextFrame_);
}

void DesktopWindow::Doze() {
  // A frame of no length lets the layout follow a new size.
  if (std::exchange(needsRedraw_, false)) Frame::Run(0);
  if (!App::IsQuitRequested()) SDL_WaitEventTimeout(nullptr, kDozeMilliseconds);
}
