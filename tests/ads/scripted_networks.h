/*
 * Replaces real ad networks with ones that a test steers and observes. The mediation manager
 * creates adapters through the registered factories, and the adapters create units; both pass
 * their calls to the shared script, which logs them and runs the matching reaction. Tests read the
 * log with Take, set reactions in "on", and reach the objects through units and listeners.
 * Adapters and units hold a reference to the script, so it must outlive them.
 */
#pragma once

#include <map>
#include <utility>

#include "ads/mediation/mediation_manager.h"

// The networks "A" to "D". They start at once and leave every request unanswered, unless the test says otherwise.
class ScriptedNetworks {
 public:
  using AdAgent = Daxo::ADS::Mediation::AdAgent;
  using Listener = Daxo::ADS::Mediation::IAdProviderListener;
  // Runs inside a call such as "start A" or "request A_label". Its answer refuses a request.
  using Reaction = std::function<std::string()>;

  static std::string Throw() { throw std::runtime_error("broken"); }
  // Refuses nothing, but its presence under "start A" is enough to keep the adapter from reporting
  // that it has started.
  static std::string Nothing() { return ""; }

  void Register() {
    for (const char* name : {"A", "B", "C", "D"}) {
      Daxo::ADS::Core::MediationManager::RegisterProviders(
          {{name, [this, name] { return std::make_shared<Adapter>(*this, name); }}});
    }
  }

  // The calls since the last time, of the kinds that begin so.
  std::vector<std::string> Take(std::string_view kind = "") {
    // Calls of other kinds are dropped as well, not kept for later: after Take("request") an
    // earlier "show A" is gone.
    std::erase_if(calls_, [&](const std::string& call) { return !call.starts_with(kind); });
    return std::exchange(calls_, {});
  }

  // Keyed by the exact text of the call, such as "request C_broken".
  std::map<std::string, Reaction> on;
  // The unit made last for each entry.
  std::map<std::string, AdAgent*> units;
  std::map<std::string, Listener*> listeners;

 private:
  using Info = Daxo::ADS::IMediationInfo;
  using BannerBase = Daxo::ADS::Mediation::AdBannerAgent;

  // Serves as a full-screen unit too.
  class Unit final : public BannerBase {
   public:
    Unit(ScriptedNetworks& script, const Info& info)
        : script_(script), network_(info.network()), id_(info.identifier()) {
      // Logged before the unit is entered in the map: a reaction that throws here aborts the
      // constructor, and no pointer to a half-made unit stays behind.
      script.Call("make " + id_);
      script.units[id_] = this;
    }

    std::string GetNetwork() const override { return network_; }
    std::string GetMediationInfo() const override { return "1.0"; }
    void ShowAd() override { script_.Call("show " + id_); }
    void HideAd() override { script_.Call("hide " + id_); }

    std::string RequestAd() override {
      KeepWantedPlacement();
      // An empty answer leaves the request pending until the test reports a load or a failure.
      return script_.Call("request " + id_);
    }

    // Goes through React rather than Call, so readiness checks stay out of the log that tests
    // compare in full. A non-empty answer means not ready.
    bool IsAdReady() override { return script_.React("check " + id_).empty() && IsAdCached(); }

    void Dispose() override {
      BannerBase::Dispose();
      script_.Call("dispose " + id_);
    }

   private:
    ScriptedNetworks& script_;
    std::string network_;
    std::string id_;
  };

  class Adapter final : public Daxo::ADS::Mediation::IAdProvider {
   public:
    Adapter(ScriptedNetworks& script, std::string name) : script_(script), name_(std::move(name)) {}

    void PrepareSettings(Info& info) override { script_.Call("prepare " + info.identifier()); }

    void InitMain(Listener& listener) override {
      // Stored before the start is announced, so a test can still report for a network whose start
      // throws or stays silent.
      script_.listeners[name_] = &listener;
      script_.Call("start " + name_);
      if (!script_.on.contains("start " + name_)) listener.OnInitializeDone();
    }

    std::unique_ptr<BannerBase> InitBanner(const Info& info) override { return std::make_unique<Unit>(script_, info); }
    // One unit type serves the three kinds of ad, as a banner agent converts to the general one.
    std::unique_ptr<AdAgent> InitInterstitial(const Info& info) override { return InitBanner(info); }
    std::unique_ptr<AdAgent> InitRewarded(const Info& info) override { return InitBanner(info); }

   private:
    ScriptedNetworks& script_;
    std::string name_;
  };

  std::string Call(const std::string& call) {
    // Logged first, so that a call whose reaction throws is still seen.
    calls_.push_back(call);
    return React(call);
  }

  // Looks before indexing, because on[call] would insert an empty function. That would make a
  // network appear to have a start reaction, and calling it would throw.
  std::string React(const std::string& call) { return on.contains(call) ? on[call]() : ""; }

  std::vector<std::string> calls_;
};
