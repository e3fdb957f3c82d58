#pragma once

#include <functional>
#include <memory>
#include <string>

struct Transfer;

// An HTTP or HTTPS GET that runs beside the game and becomes done at the start of a later frame:
//
//   WebRequest request = WebRequest::Get(url);
//   while (!request.IsDone()) co_await ...;
//
// Destroying a request that is under way aborts it.
class WebRequest {
 public:
  static WebRequest Get(const std::string& url);
  // The file appears, whole, only if the request succeeds. Missing folders are created.
  static WebRequest Download(const std::string& url, const std::string& path);

  WebRequest(WebRequest&& other) noexcept = default;
  WebRequest& operator=(WebRequest&& other) noexcept;
  ~WebRequest();

  const std::string& Url() const;
  bool IsDone() const;
  bool Succeeded() const { return IsDone() && Error().empty(); }
  // These are empty or 0 until the request is done. An HTTP error status is an error too.
  const std::string& Error() const;
  int Status() const;
  const std::string& Body() const;

  // Makes the request done at once, with an error.
  void Abort();

 private:
  explicit WebRequest(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

  std::shared_ptr<Transfer> transfer_;
};

namespace Web {

bool HasRequestsUnderWay();
// Blocks until no request is under way, for at most that long.
void WaitForRequests(float seconds);

void SetObserver(std::function<void(const std::string& url)> observer);
// Trusts the certificates in this PEM file in place of the system's.
void TrustOnly(const std::string& certificateFile);

}  // namespace Web
