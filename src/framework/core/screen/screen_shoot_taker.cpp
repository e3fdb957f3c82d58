/*
 * Saves PNG screenshots when a hotkey is pressed, either one of the screen as it is or a series at
 * several sizes. The series runs as a coroutine that asks for a size, waits for the display to
 * follow, captures, and finally asks for the starting size again. While it runs, canGetShot_ is
 * false and further presses of its hotkey are ignored.
 */
#include "framework/core/screen/screen_shoot_taker.h"

#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/utils/catched_exception.h"
#include "framework/core/pause/key_listener.h"
#include "platform/core/log.h"
#include "platform/device/wall_clock.h"
#include "platform/render/display.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace Daxo::Utility {
namespace {

// A window takes a moment to follow a request for a new size, and may refuse it.
constexpr int kMostFramesToResize = 30;

std::string AnnounceShot() {
  const LocalTime now = WallClock::ToLocal(WallClock::Now());
  std::string name = fmt::format("Sccreenshot_{:02}-{:02}-{:02}", now.hour, now.minute, now.second);
  Log::Debug("Screen shot taken: {}", name);
  return name;
}

void Capture(const std::string& name, const ScreenResolution& size, bool isHorizontal) {
  const std::string path = fmt::format("{}/{}{}.png", Folders::Data(), name, size.ToString(isHorizontal));
  Utils::Try("ScreenShootTaker", [&] { Files::Write(path, Display::Screenshot(size.scale).EncodePng()); });
}

Routine AwaitWidth(int width) {
  co_await EndOfFrame();
  // Gives up after 30 more frames, so a refused size delays the series but cannot stall it. The
  // shot is then taken at whatever width the display has.
  for (int frame = 0; frame < kMostFramesToResize && Display::Width() != width; ++frame) co_await EndOfFrame();
}

}  // namespace

std::shared_ptr<ScreenShootTaker> ScreenShootTaker::Create(Key resizedCapture, Key notResizedCapture,
                                                           bool lockingAspects) {
  std::shared_ptr<ScreenShootTaker> taker(new ScreenShootTaker);
  taker->lockingAspects = lockingAspects;
  if (notResizedCapture == Key::None) return taker;
  taker->resizedCaptureHotkey_ = resizedCapture;
  taker->defaultCaptureHotkey_ = notResizedCapture;
  KeyListener::AddKey(resizedCapture, {taker.get(), &ScreenShootTaker::TakeScreenShot});
  KeyListener::AddKey(notResizedCapture, {taker.get(), &ScreenShootTaker::TakeDefaultCreenShot});
  return taker;
}

void ScreenShootTaker::TakeScreenShot(Key key) {
  if (key != resizedCaptureHotkey_ || !canGetShot_) return;
  canGetShot_ = false;
  // The routine holds a shared pointer of its own, so the taker lives until the series ends even
  // if its owner lets go of it.
  CoroutineHandler::Start(CaptureAllSizes(shared_from_this()));
}

void ScreenShootTaker::TakeDefaultCreenShot(Key key) {
  if (key == defaultCaptureHotkey_) Capture(AnnounceShot(), {Display::Width(), Display::Height(), 1}, true);
}

Routine ScreenShootTaker::CaptureAllSizes(std::shared_ptr<ScreenShootTaker> taker) {
  const std::string name = AnnounceShot();
  taker->OnScreenShutter.RaiseGuarded(true);
  // Read before the first request, since later reads would give a resized screen and the original
  // size would be lost.
  const int width = Display::Width();
  const int height = Display::Height();
  const float ratio = Display::Aspect();
  const bool landscape = ratio > 1;
  co_await EndOfFrame();

  // A copy, because the public list may change while the loop is suspended, which would invalidate
  // its iterators.
  const std::vector<ScreenResolution> sizes = taker->resolutions;
  for (const ScreenResolution& size : sizes) {
    if (!size.SetScreen(ratio, landscape, taker->lockingAspects)) continue;
    // Sizes are written for landscape, so in portrait the height is the width to wait for: 1280 by
    // 720 waits for 720.
    co_await AwaitWidth(landscape ? size.width : size.height);
    Capture(name, size, landscape);
  }

  Display::RequestSize(width, height);
  taker->OnScreenShutter.RaiseGuarded(false);
  taker->canGetShot_ = true;
}

}  // namespace Daxo::Utility
