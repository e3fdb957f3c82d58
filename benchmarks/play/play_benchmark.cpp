// Plays every game once in a real window, as fast as it will go, and reports the time of its frames and its memory.

#include <chrono>
#include <fstream>

#include "platform/scene/frame.h"
#include "platform/window/desktop_window.h"
#include "play/whole_game_test.h"

namespace {

using Time = std::chrono::steady_clock::time_point;

double MillisecondsSince(Time start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != field) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

class FrameMeter : public Tracked {
 public:
  // Drawing lies between the layout and the after-render hooks.
  FrameMeter() {
    Frame::On(Phase::PlatformEvents) += {this, [this] { frameStart_ = std::chrono::steady_clock::now(); }};
    Frame::On(Phase::Layout) += {this, [this] { drawStart_ = std::chrono::steady_clock::now(); }};
    Frame::On(Phase::AfterRender) += {this, [this] { drawing_ = MillisecondsSince(drawStart_); }};
    Frame::On(Phase::Destruction) += {this, &FrameMeter::EndFrame};
  }

  void Report() {
    std::printf("%-18s %7s %8s %8s %8s %8s\n", "screen", "frames", "median", "99 %", "longest", "logic");
    for (auto& [screen, times] : screens_) {
      auto& frames = times.frames;
      std::ranges::sort(frames);
      std::printf("%-18s %7zu %8.2f %8.2f %8.2f %8.3f ms\n", screen.c_str(), frames.size(), frames[frames.size() / 2],
                  frames[frames.size() * 99 / 100], frames.back(), times.logic / static_cast<double>(frames.size()));
    }
  }

 private:
  struct Times {
    std::vector<double> frames;
    double logic = 0;
  };

  void EndFrame() {
    const double frame = MillisecondsSince(frameStart_);
    if (!fade_) fade_ = Stage::Persistent().Find("FadeScreen");
    if (!GameManager::Instance || !fade_ || fade_->IsActive()) return;
    Times& times = screens_[Daxo::Utils::NameOf(GameManager::Instance->gSceneName)];
    times.frames.push_back(frame);
    times.logic += frame - drawing_;
  }

  Time frameStart_;
  Time drawStart_;
  double drawing_ = 0;
  Ref<Node> fade_;
  std::map<std::string, Times> screens_;
};

// A base, so that the window outlives the launch; the harness, built after it, keeps the window's hooks.
struct InAWindow {
  DesktopWindow window{"Zorbu Garage"};
};

class PlayBenchmark : private InAWindow, public WholeGameTest {};

TEST_F(PlayBenchmark, EveryGame) {
  FrameMeter meter;
  Launch();
  Wait(5);
  for (const Game game : kGames) Finish(game);
  meter.Report();
  std::printf("After every game: %.0f MiB resident, %.0f at most\n", ResidentMiB("VmRSS:"), ResidentMiB("VmHWM:"));
}

}  // namespace
