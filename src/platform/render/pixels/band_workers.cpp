#include "platform/render/pixels/band_workers.h"

#include <unistd.h>

#include <algorithm>
#include <memory>

BandWorkers& BandWorkers::Shared() {
  // A child's machine also plays the sound and runs the game; more than four threads gain little there.
  constexpr int kMostThreads = 4;
  static BandWorkers workers(std::clamp<int>(std::thread::hardware_concurrency(), 1, kMostThreads) - 1);
  return workers;
}

BandWorkers::BandWorkers(int helpers) : process_(getpid()) {
  for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { Help(); });
}

BandWorkers::~BandWorkers() {
  if (Forked()) {
    // Only the helpers' handles and their waits came along. Joining those, or destroying what they wait on, would
    // never end.
    for (std::thread& helper : helpers_) helper.detach();
    std::construct_at(&wake_);
    std::construct_at(&finished_);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

void BandWorkers::Run(int count, const std::function<void(int)>& work) {
  if (count <= 0) return;
  if (Forked()) {
    for (int task = 0; task < count; ++task) work(task);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    work_ = &work;
    count_ = count;
    next_ = 0;
    ++run_;
  }
  if (count > 1) wake_.notify_all();
  TakeTasks();
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return busy_ == 0; });
  work_ = nullptr;
}

void BandWorkers::Help() {
  unsigned seen = 0;
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || (work_ && run_ != seen); });
    if (stopping_) return;
    seen = run_;
    ++busy_;
    lock.unlock();
    TakeTasks();
    lock.lock();
    if (--busy_ == 0) finished_.notify_one();
  }
}

bool BandWorkers::Forked() const { return getpid() != process_; }

void BandWorkers::TakeTasks() {
  for (int task = next_++; task < count_; task = next_++) (*work_)(task);
}
