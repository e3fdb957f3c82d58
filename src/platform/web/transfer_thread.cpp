/*
 * Runs a TransferPool on one thread, with two lists under one mutex: orders go in and finished
 * transfers come out. An eventfd wakes the thread, whether it sleeps inside the pool or, before
 * there is a pool, in a plain poll.
 */
#include "platform/web/transfer_thread.h"

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <optional>
#include <utility>

namespace {

// A peer that hangs up must fail its request and not end the game.
void BlockBrokenPipeSignal() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  // The mask belongs to the calling thread, so this has to run on the transfer thread itself.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

TransferThread::TransferThread()
    : wakeDescriptor_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), thread_([this](std::stop_token stop) { Run(stop); }) {}

TransferThread::~TransferThread() {
  thread_.request_stop();
  // The wake-up follows the stop request, or the thread could wake, see no request and sleep
  // again. The descriptor is closed only after the join, as the thread uses it until then.
  eventfd_write(wakeDescriptor_, 1);
  thread_.join();
  close(wakeDescriptor_);
}

std::vector<FinishedTransfer> TransferThread::TakeFinished() {
  const std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

void TransferThread::Post(Order order) {
  const std::lock_guard lock(mutex_);
  orders_.push_back(std::move(order));
  eventfd_write(wakeDescriptor_, 1);
}

std::vector<TransferThread::Order> TransferThread::TakeOrders() {
  const std::lock_guard lock(mutex_);
  eventfd_t wakes = 0;
  // One read resets the counter, however many posts raised it: after three orders it goes from 3
  // to 0. With nothing posted it returns at once, as the descriptor does not block.
  eventfd_read(wakeDescriptor_, &wakes);
  return std::exchange(orders_, {});
}

void TransferThread::Report(FinishedTransfer finished) {
  const std::lock_guard lock(mutex_);
  finished_.push_back(std::move(finished));
}

void TransferThread::Run(const std::stop_token& stop) {
  BlockBrokenPipeSignal();
  std::optional<TransferPool> pool;
  // The stop request is read after the wake-up is spent, so it cannot slip in unseen.
  for (auto orders = TakeOrders(); !stop.stop_requested(); orders = TakeOrders()) {
    for (const auto& [transfer, start] : orders) {
      try {
        // If this throws, the pool stays empty, the order is reported as failed and the next order
        // tries again.
        if (!pool) pool.emplace();
        start ? pool->Add(transfer) : pool->Remove(transfer.get());
      } catch (const std::exception& error) {
        Report({transfer, {0, error.what(), {}}});
      }
    }
    if (pool) {
      for (FinishedTransfer& finished : pool->Run(wakeDescriptor_)) Report(std::move(finished));
    } else {
      pollfd wake{wakeDescriptor_, POLLIN, 0};
      poll(&wake, 1, -1);
    }
  }
}
