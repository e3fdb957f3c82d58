/*
 * Runs the platform frame by frame for tests, with no real time passing between frames. Begin
 * prepares a launch from the stored options, and Step is the one place where frames run, so
 * waiting and resizing go through it. Log messages and ended sounds are gathered in the journal
 * along the way.
 */
#include "support/harness.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/core/random.h"
#include "platform/render/picture_library.h"
#include "platform/scene/app.h"
#include "platform/scene/clock.h"
#include "platform/scene/frame.h"
#include "platform/storage/files.h"

namespace {

const char* KindOf(Log::Level level) {
  if (level == Log::Level::Debug) return "debug";
  return level == Log::Level::Warning ? "warning" : "error";
}

// Rounds to the nearest frame: 3 seconds are 180 frames, 0.02 is one, and less than half a frame
// is none.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / Harness::kFrameSeconds)); }

}  // namespace

Harness::Harness() : Harness(Options{}) {}

// The base class is initialised first, so it reads the two folders before the options are moved
// away.
Harness::Harness(Options options) : Surroundings(options.home, options.resources), options_(std::move(options)) {
  Log::SetSink([this](Log::Level level, std::string_view text) { journal.Record(KindOf(level), text); });
  Begin();
}

Harness::~Harness() {
  App::Shutdown();
  // Comes after the shutdown, so that messages logged by the quit are still recorded. The sink
  // holds `this` and must not outlive it.
  Log::SetSink(nullptr);
}

void Harness::Begin() {
  journal.SetTime(0);
  Connect(journal);
  Random::Seed(options_.seed);
  Display::SetSize(options_.width, options_.height);
  PerLaunch<PictureLibrary>().AddFolder("test_art");
}

void Harness::Relaunch() {
  App::Shutdown();
  // The quit has stopped them.
  RecordEndedSounds();
  Begin();
}

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    PassFrame(kFrameSeconds);
    // Set ahead of the frame, so that what is recorded during it carries the time of its end.
    journal.SetTime(Clock::ExactRealNow() + kFrameSeconds);
    Frame::Run(kFrameSeconds);
    RecordEndedSounds();
  }
}

void Harness::Wait(double seconds) { Step(FramesIn(seconds)); }

bool Harness::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is asked before the first frame and again after the last one, so one that
  // already holds costs no frame.
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void Harness::Suspend() {
  // As the window does when it is hidden.
  Input::CancelFingers();
  App::SetFocused(false);
  App::SetPaused(true);
}

void Harness::Resume() {
  App::SetPaused(false);
  App::SetFocused(true);
}

void Harness::Resize(int width, int height) {
  Display::SetSize(width, height);
  Step();
}

void Harness::Shot(const std::string& path) { Files::Write(path, Display::Screenshot().EncodePng()); }
