/*
 * A WebRequest is a handle on a Transfer that it shares with the Client and the transfer thread.
 * The Client starts transfers and writes their outcomes on the main thread, either in Collect,
 * which is tied to a phase of the frame, or at once in an abort. The thread itself is created by
 * the first request.
 */
#include "platform/web/web_request.h"

#include <chrono>
#include <optional>

#include "platform/core/per_launch.h"
#include "platform/scene/frame.h"
#include "platform/web/transfer_thread.h"

namespace {

// The main thread's side of the requests.
class Client : public Tracked {
 public:
  std::function<void(const std::string&)> observer;
  std::string trustedCertificates;

  Client() { Frame::On(Phase::PlatformEvents) += {this, &Client::Collect}; }
  // Each abort takes one entry off the list, so the loop ends. Requests that outlive the client
  // are done by then, and their destructors do not ask for it again.
  ~Client() override {
    while (IsBusy()) Abort(underWay_.back());
  }

  bool IsBusy() const { return !underWay_.empty(); }

  std::shared_ptr<Transfer> Start(const std::string& url, const std::string& path) {
    if (observer) observer(url);
    // The certificate setting is copied here, so a later TrustOnly does not affect this transfer.
    const auto transfer = std::make_shared<Transfer>(Transfer{url, path, trustedCertificates});
    if (!thread_) thread_.emplace();
    thread_->Start(transfer);
    return underWay_.emplace_back(transfer);
  }

  // Taken by value, because Finish erases the list entry that the destructor passes in.
  void Abort(std::shared_ptr<Transfer> transfer) {
    thread_->Cancel(transfer);
    Finish(transfer, {0, "Request aborted", {}});
  }

  void Collect() {
    if (!thread_) return;
    for (auto& [transfer, outcome] : thread_->TakeFinished()) Finish(transfer, std::move(outcome));
  }

 private:
  void Finish(const std::shared_ptr<Transfer>& transfer, Transfer::Outcome outcome) {
    // A transfer can be aborted after the thread has finished it. Its result then still arrives
    // through Collect, and the first outcome stands.
    if (transfer->done) return;
    transfer->done = true;
    transfer->outcome = std::move(outcome);
    std::erase(underWay_, transfer);
  }

  std::vector<std::shared_ptr<Transfer>> underWay_;
  std::optional<TransferThread> thread_;
};

}  // namespace

WebRequest WebRequest::Get(const std::string& url) { return WebRequest(PerLaunch<Client>().Start(url, "")); }

WebRequest WebRequest::Download(const std::string& url, const std::string& path) {
  return WebRequest(PerLaunch<Client>().Start(url, path));
}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
  // The request held so far would otherwise run on with no handle to read it.
  Abort();
  transfer_ = std::move(other.transfer_);
  return *this;
}

WebRequest::~WebRequest() { Abort(); }

// The getters need a transfer, so they must not be called on a request that was moved from; Abort
// is the one that checks.
const std::string& WebRequest::Url() const { return transfer_->url; }
bool WebRequest::IsDone() const { return transfer_->done; }
const std::string& WebRequest::Error() const { return transfer_->outcome.error; }
int WebRequest::Status() const { return transfer_->outcome.status; }
const std::string& WebRequest::Body() const { return transfer_->outcome.body; }

void WebRequest::Abort() {
  if (transfer_ && !transfer_->done) PerLaunch<Client>().Abort(transfer_);
}

namespace Web {

bool HasRequestsUnderWay() { return PerLaunch<Client>().IsBusy(); }

void WaitForRequests(float seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (HasRequestsUnderWay() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // No frame runs during this loop, so the results have to be collected here or the requests
    // would stay under way. Those left at the deadline are not aborted.
    PerLaunch<Client>().Collect();
  }
}

void SetObserver(std::function<void(const std::string&)> observer) {
  PerLaunch<Client>().observer = std::move(observer);
}

void TrustOnly(const std::string& certificateFile) { PerLaunch<Client>().trustedCertificates = certificateFile; }

}  // namespace Web
