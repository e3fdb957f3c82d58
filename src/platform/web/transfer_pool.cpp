/*
 * Drives several GETs at once on one curl multi handle. Add makes a Job, which ties an easy handle
 * to its Transfer. Each Run waits, lets curl hand received bytes to the jobs, then turns the
 * completed ones into results and removes them. A body gathers in memory or in a staged file,
 * which is committed only after a 2xx status.
 */
#include "platform/web/transfer_pool.h"

#include <curl/curl.h>

#include <optional>
#include <stdexcept>

#include "platform/device/shared_library.h"
#include "platform/storage/files.h"
#include "platform/storage/staged_file.h"
#include "platform/storage/text.h"

namespace {

constexpr size_t kMaxBodyInMemory = 32 << 20;
// The shift is done in int, where 1 << 30 still fits; 2 << 30 would not.
constexpr size_t kMaxBodyInFile = 1 << 30;
// The values passed to curl_easy_setopt are long because it is variadic and reads its numbers as
// long.
constexpr long kMaxRedirects = 10;
constexpr long kMaxSilentSeconds = 30;
constexpr int kIdleMilliseconds = 60'000;

}  // namespace

struct TransferPool::Curl {
  SharedLibrary library{"libcurl.so.4"};
  SHARED_FUNCTION(library, curl_easy_init);
  SHARED_FUNCTION(library, curl_easy_setopt);
  SHARED_FUNCTION(library, curl_easy_getinfo);
  SHARED_FUNCTION(library, curl_easy_strerror);
  SHARED_FUNCTION(library, curl_easy_cleanup);
  SHARED_FUNCTION(library, curl_multi_init);
  SHARED_FUNCTION(library, curl_multi_add_handle);
  SHARED_FUNCTION(library, curl_multi_remove_handle);
  SHARED_FUNCTION(library, curl_multi_poll);
  SHARED_FUNCTION(library, curl_multi_perform);
  SHARED_FUNCTION(library, curl_multi_info_read);
  SHARED_FUNCTION(library, curl_multi_cleanup);
  SHARED_FUNCTION(library, curl_global_init);
  // Must stay below the functions it calls, as members are initialized in order of declaration. If
  // the global set-up fails it is null, and adding a handle then fails in the Job constructor.
  CURLM* multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;

  ~Curl() { curl_multi_cleanup(multi); }
};

// One transfer's library handle and the body received so far.
class TransferPool::Job {
 public:
  Job(Curl& curl, std::shared_ptr<Transfer> transfer) : curl_(curl), transfer_(std::move(transfer)) {
    if (!transfer_->path.empty()) file_.emplace(transfer_->path);
    handle_ = curl_.curl_easy_init();
    Configure();
    if (curl_.curl_multi_add_handle(curl_.multi, handle_) != CURLM_OK) {
      // No destructor runs for an object whose constructor throws, so the handle is freed here.
      curl_.curl_easy_cleanup(handle_);
      throw std::runtime_error("The request cannot be started");
    }
  }

  ~Job() {
    // The handle has to leave the multi handle before it is freed.
    curl_.curl_multi_remove_handle(curl_.multi, handle_);
    curl_.curl_easy_cleanup(handle_);
  }

  FinishedTransfer Finish(CURLcode result) {
    long status = 0;
    curl_.curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    outcome_.status = static_cast<int>(status);
    // An error kept by Receive wins, since it names the cause: for a reply that is too large, curl
    // itself would report only a failed write.
    if (outcome_.error.empty()) outcome_.error = Conclude(result);
    // The body of an error page is dropped, while the status is kept.
    if (!outcome_.error.empty()) outcome_.body.clear();
    return {transfer_, std::move(outcome_)};
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_.curl_easy_setopt(handle_, option, value);
  }

  void Configure() {
    // Lets Run find the Job again from the bare handle in a curl message.
    Set(CURLOPT_PRIVATE, this);
    // An address put together from a server's names may hold blanks, which the library refuses.
    Set(CURLOPT_URL, Strings::Replace(transfer_->url, " ", "%20").c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_CONNECTTIMEOUT, kMaxSilentSeconds);
    // Gives up when less than 1 byte per second arrives for 30 seconds. The total time has no
    // limit, so a long download can go on while data flows.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, kMaxSilentSeconds);
    // Signals for time-outs do not mix with a program that has several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Or aborting would wait for a name look-up that hangs.
    Set(CURLOPT_WRITEFUNCTION, &Job::Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (!transfer_->trustedCertificates.empty()) Set(CURLOPT_CAINFO, transfer_->trustedCertificates.c_str());
  }

  // The unnamed argument is the item size, which curl defines as 1. An exception must not cross
  // the C library, so its text is stored, and a count that differs from the one given makes curl
  // end the transfer.
  static size_t Receive(char* bytes, size_t, size_t count, void* job) {
    try {
      static_cast<Job*>(job)->Keep({bytes, count});
      return count;
    } catch (const std::exception& error) {
      static_cast<Job*>(job)->outcome_.error = error.what();
      return 0;
    }
  }

  void Keep(std::string_view bytes) {
    // Counted before anything is stored, so what is kept cannot pass the limit; a body of exactly
    // the limit is accepted.
    received_ += bytes.size();
    if (received_ > (file_ ? kMaxBodyInFile : kMaxBodyInMemory)) throw std::runtime_error("The reply is too large");
    if (file_) {
      file_->Append(bytes);
    } else {
      outcome_.body += bytes;
    }
  }

  // Gives the error text, if any.
  std::string Conclude(CURLcode result) {
    if (result != CURLE_OK) return curl_.curl_easy_strerror(result);
    // Integer division leaves the class of the status: 204 gives 2 and passes, 404 gives 4 and
    // fails.
    if (outcome_.status / 100 != 2) return "HTTP status " + std::to_string(outcome_.status);
    try {
      if (file_) file_->Commit();
      return {};
    } catch (const FileError& error) {
      return error.what();
    }
  }

  Curl& curl_;
  std::shared_ptr<Transfer> transfer_;
  std::optional<StagedFile> file_;
  CURL* handle_ = nullptr;
  size_t received_ = 0;
  Transfer::Outcome outcome_;
};

TransferPool::TransferPool() : curl_(std::make_unique<Curl>()) {}

TransferPool::~TransferPool() = default;

void TransferPool::Add(const std::shared_ptr<Transfer>& transfer) {
  // The Job is built before the map is touched, so one that throws leaves no empty entry. It also
  // shares ownership of the transfer, so the address used as key cannot be reused meanwhile.
  jobs_[transfer.get()] = std::make_unique<Job>(*curl_, transfer);
}

// Does nothing for a transfer that has already ended, as when a cancel comes late.
void TransferPool::Remove(const Transfer* transfer) { jobs_.erase(transfer); }

std::vector<FinishedTransfer> TransferPool::Run(int wakeDescriptor) {
  // The descriptor is only watched here. The caller has to read it, or the next poll returns at
  // once.
  curl_waitfd wake{wakeDescriptor, CURL_WAIT_POLLIN, 0};
  curl_->curl_multi_poll(curl_->multi, &wake, 1, kIdleMilliseconds, nullptr);
  int count = 0;
  curl_->curl_multi_perform(curl_->multi, &count);

  std::vector<FinishedTransfer> finished;
  while (const CURLMsg* message = curl_->curl_multi_info_read(curl_->multi, &count)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* job = nullptr;
    curl_->curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
    // Finish comes before Remove, because it still needs the easy handle and the message, and
    // Remove destroys the Job with its handle.
    finished.push_back(static_cast<Job*>(job)->Finish(message->data.result));
    Remove(finished.back().transfer.get());
  }
  return finished;
}
