#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A real HTTP server on this machine that records what it is asked. A path without an answer gets a 404.
class LoopbackServer {
 public:
  struct Request {
    std::string path;
    std::string target;                        // The path and the query exactly as sent.
    std::map<std::string, std::string> query;  // Decoded.
  };

  enum class Delivery {
    Whole,
    CutOff,  // Announces the whole body, sends half of it and hangs up.
    Held,    // Not before Release(): late, or never.
  };

  struct Reply {
    std::string body = {};
    int status = 200;
    Delivery delivery = Delivery::Whole;
    std::string location = {};  // For a redirect.
  };

  enum class Scheme { Http, Https };

  // With Https the certificate is self-signed, and refused until Web::TrustOnly(CertificateFile()).
  explicit LoopbackServer(Scheme scheme = Scheme::Http);
  ~LoopbackServer();

  std::string Address() const;  // Such as "http://127.0.0.1:40123".
  std::string CertificateFile() const;

  // A later answer replaces an earlier one. The path "*" stands for all that have none.
  void Answer(const std::string& path, Reply reply);
  // The function runs on one of the server's threads.
  void AnswerWith(const std::string& path, std::function<Reply(const Request&)> makeReply);
  // Sends the replies that are being held, and holds no more.
  void Release();

  // The requests so far for a path, or all.
  std::vector<Request> Requests(const std::string& path = "*") const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};
