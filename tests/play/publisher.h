#pragma once

#include <functional>

#include "support/promo_server.h"
#include "support/scoped_variable.h"

// A publisher who runs every service that the game can use, with an ad at every switch of screens.
class Publisher {
 public:
  enum class Ads { FakeNetwork, House };
  using Filter = std::function<std::string(const std::string&)>;

  // Call it before each launch.
  void DeployTo(Surroundings& game) const;
  // Every reply passes through `edit`.
  void Serve(Ads ads, const Filter& edit = std::identity());
  // Edits a text without letting the edit see or change this server's address, which differs from run to run.
  std::string AroundAddress(const std::string& text, const Filter& edit) const;
  // The paths that have a reply and were never asked for.
  std::vector<std::string> NeverAsked() const;

 private:
  // A damaged address must not leave this machine.
  ScopedVariable plainProxy_{"http_proxy", "127.0.0.1:1"};
  ScopedVariable secureProxy_{"https_proxy", "127.0.0.1:1"};
  ScopedVariable noProxy_{"no_proxy", "127.0.0.1"};
  PromoServer server_{LoopbackServer::Scheme::Https};
};
