#pragma once

#include <atomic>

#include "support/loopback_server.h"
#include "support/surroundings.h"

// Stands in for the publisher's promo server: it refuses a request whose hash is wrong. A reply can be late, cut off or
// an error (see Reply), a script that has none gets a 404, and files are served with Answer.
class PromoServer : public LoopbackServer {
 public:
  enum class Script { MediationRules, HomeAds, PromoSet, PopularNotify };

  // Every launch asks for the mediation rules, so it starts with some: they name no network.
  explicit PromoServer(Scheme scheme = Scheme::Http);

  // Gives the game this server's address and hash texts.
  void DeployTo(Surroundings& game) const;

  void Serve(Script script, Reply reply);
  // The function runs on one of the server's threads.
  void ServeWith(Script script, std::function<Reply(const Request&)> makeReply);

  std::vector<Request> RequestsFor(Script script) const;
  int RefusedHashes() const { return *refused_; }

 private:
  // The server's threads outlive this class's members.
  std::shared_ptr<std::atomic<int>> refused_ = std::make_shared<std::atomic<int>>(0);
};
