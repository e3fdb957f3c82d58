/*
 * Serves prepared replies over HTTP or HTTPS on the loopback address. Every request goes to
 * State::Handle, which records it, picks the answer for its path or the one for "*", and may hold
 * the reply until Release. One mutex guards the answers, the requests and the released flag, which
 * the test and the server's threads share. The constructor returns once the server is running, and
 * the destructor lets held replies go before it stops.
 */
#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "support/temporary_folder.h"

namespace {

constexpr char kHost[] = "127.0.0.1";

std::unique_ptr<httplib::Server> MakeTlsServer(const std::string& certificateFile) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  // Valid from an hour ago to an hour from now, since each server makes its own.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  // The issuer is the subject itself, and the key signs its own certificate, so a client must be
  // given the file to trust it.
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), certificate.get());
  // The TLS context takes its own references to both, so the ones held here can be freed on
  // return.
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

void Send(const LoopbackServer::Reply& reply, httplib::Response& response) {
  constexpr char kType[] = "application/octet-stream";
  response.status = reply.status;
  if (!reply.location.empty()) response.set_header("Location", reply.location);
  if (reply.delivery != LoopbackServer::Delivery::CutOff) return response.set_content(reply.body, kType);
  // The full size is announced, but the provider writes half and gives up by returning false: of
  // 10 bytes, 5 are sent. The body is copied because the provider runs after Handle has returned
  // and its reply is gone.
  response.set_content_provider(reply.body.size(), kType, [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
    sink.write(body.data(), body.size() / 2);
    return false;
  });
}

}  // namespace

struct LoopbackServer::State {
  void Handle(const httplib::Request& incoming, httplib::Response& response) {
    const Request request{incoming.path, incoming.target, {incoming.params.begin(), incoming.params.end()}};
    std::unique_lock lock(mutex);
    // Recorded before the reply is made, so a test can see a request that is still being held.
    requests.push_back(request);
    // A copy, since the test may replace the answer once the lock is gone. The constructor's
    // answer for "*" keeps this lookup from failing.
    const auto makeReply = answers.at(answers.contains(request.path) ? request.path : "*");
    lock.unlock();
    // Runs unlocked, so the function may itself call Requests or Answer without a deadlock.
    const Reply reply = makeReply(request);
    lock.lock();
    // Only a held reply waits. The flag stays set after Release, so later ones pass at once.
    release.wait(lock, [&] { return released || reply.delivery != Delivery::Held; });
    Send(reply, response);
  }

  std::optional<TemporaryFolder> tlsFolder;
  std::unique_ptr<httplib::Server> server;
  int port = 0;
  std::thread listener;

  std::mutex mutex;
  std::condition_variable release;
  bool released = false;
  std::map<std::string, std::function<Reply(const Request&)>> answers;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Scheme scheme) : state_(std::make_unique<State>()) {
  Answer("*", {.status = 404});
  if (scheme == Scheme::Https) state_->tlsFolder.emplace();
  state_->server = state_->tlsFolder ? MakeTlsServer(CertificateFile()) : std::make_unique<httplib::Server>();
  httplib::Server& server = *state_->server;
  // An idle connection would hold up the server's end.
  server.set_keep_alive_max_count(1);
  server.set_tcp_nodelay(true);
  // Runs ahead of the library's own routing, and Handled skips that, so no routes need
  // registering.
  server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    state_->Handle(request, response);
    return httplib::Server::HandlerResponse::Handled;
  });
  // Binding before the thread starts makes the port known for Address, and a failure throws while
  // there is no thread to join.
  state_->port = server.bind_to_any_port(kHost);
  if (state_->port < 0) throw std::runtime_error("cannot listen on loopback");
  state_->listener = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // A handler still waiting would keep its thread busy, and the join below would never return.
  Release();
  state_->server->stop();
  state_->listener.join();
}

std::string LoopbackServer::Address() const {
  return std::string(state_->tlsFolder ? "https://" : "http://") + kHost + ":" + std::to_string(state_->port);
}

// Throws for an Http server, which has no such folder.
std::string LoopbackServer::CertificateFile() const { return state_->tlsFolder.value().Path() + "/certificate.pem"; }

void LoopbackServer::Answer(const std::string& path, Reply reply) {
  AnswerWith(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::AnswerWith(const std::string& path, std::function<Reply(const Request&)> makeReply) {
  const std::lock_guard lock(state_->mutex);
  state_->answers[path] = std::move(makeReply);
}

void LoopbackServer::Release() {
  const std::lock_guard lock(state_->mutex);
  // Changed under the mutex, so a handler about to wait cannot miss the wake-up.
  state_->released = true;
  state_->release.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
  const std::lock_guard lock(state_->mutex);
  std::vector<Request> requests = state_->requests;
  std::erase_if(requests, [&](const Request& request) { return path != "*" && request.path != path; });
  return requests;
}
