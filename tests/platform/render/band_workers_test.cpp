#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <set>
#include <thread>

#include "platform/render/pixels/band_workers.h"

namespace {

using namespace std::chrono_literals;

// Whether a child process ends with status 0 in good time. One that hangs is killed.
bool EndsWell(pid_t child) {
  int status = 0;
  for (auto waited = 0ms; waited < 20s; waited += 10ms) {
    if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::this_thread::sleep_for(10ms);
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return false;
}

// Runs tasks that write to their own slots, as bands of rows do.
bool RunsEachTaskOnce(BandWorkers& workers, int count) {
  std::vector<int> runs(count);
  workers.Run(count, [&](int task) { ++runs[task]; });
  return std::ranges::count(runs, 1) == count;
}

}  // namespace

TEST(BandWorkers, RunEachTaskOnceOnSeveralThreadsAndEndWhenAllHave) {
  for (const int helpers : {0, 3}) {
    BandWorkers workers(helpers);
    EXPECT_EQ(workers.Threads(), helpers + 1);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    for (int round = 0; round < 20; ++round) {
      for (const int count : {0, 1, 2, 5, 64}) {
        std::vector<int> runs(count);
        workers.Run(count, [&](int task) {
          std::this_thread::sleep_for(100us);
          std::lock_guard lock(mutex);
          threads.insert(std::this_thread::get_id());
          ++runs[task];
        });
        ASSERT_EQ(std::ranges::count(runs, 1), count) << helpers << " helpers, " << count << " tasks";
      }
    }
    EXPECT_EQ(threads.size() > 1, helpers > 0) << helpers << " helpers";
  }
}

// A forked child has only the thread that forked, and must neither wait for helpers nor join them.
TEST(BandWorkers, AForkedChildWorksAloneAndEnds) {
  for (const bool helpersBusy : {false, true}) {
    std::optional<BandWorkers> workers(3);
    ASSERT_TRUE(RunsEachTaskOnce(*workers, 8));
    std::atomic<int> started = 0;
    std::atomic<bool> forked = false;
    std::optional<std::jthread> drawer;
    if (helpersBusy) {
      drawer.emplace([&] {
        workers->Run(4, [&](int) {
          ++started;
          while (!forked) std::this_thread::yield();
        });
      });
      // The drawer is held in its first task, so a second one means that a helper has joined.
      while (started < 2) std::this_thread::yield();
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const bool worked = RunsEachTaskOnce(*workers, 8);
      workers.reset();
      _exit(worked ? 0 : 1);
    }
    forked = true;
    drawer.reset();
    EXPECT_TRUE(EndsWell(child)) << (helpersBusy ? "forked in mid-run" : "forked between runs");
  }
}
