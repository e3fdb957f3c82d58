#pragma once

#include <map>
#include <memory>
#include <vector>

#include "ads/rules/ads_settings_data.h"
#include "ads/units/ad_agent.h"
#include "platform/scene/routine.h"

namespace Daxo::ADS::Core {

class NetworkWrapper;

// The waterfall of one type of ad. It requests the entries from the top of their list and from the highest level down,
// one or two at a time, and shows the first that is ready.
class AdBaseManager : public Tracked {
 public:
  using AdAgent = Mediation::AdAgent;
  static constexpr int kNone = -1;

  const AdType type;

  // The second step of construction. The predecessor hands over the units of equal entries, drops its other ones and
  // is switched off for good. It must be kept, since it owns them all.
  virtual void Init(const AdsSettingsData::Order& order, const Mediation::Entries& entries, AdBaseManager* previous);

  bool IsEnabled() const { return enabled; }
  void OnEnable();
  virtual void OnDisable(const std::string& message);
  // Requests what is missing.
  void UpdateStack();

  bool IsReady();
  virtual bool Show() { return Show(""); }
  // Only an ad of that network, unless the name is empty.
  virtual bool Show(const std::string& network);
  virtual bool Hide() { return false; }

  // A unit is null until its network is ready.
  std::vector<IAdStatus*> GetStatus() const;
  std::vector<const IMediationInfo*> GetOrder() const;
  int IndexOf(const Mediation::MediationInfo& entry) const;

  // For the units.
  virtual float GetRequestInterval() const;
  virtual AdPosition GetPosition() const { return AdPosition::Undefined; }
  virtual AdSize GetSize() const { return {}; }
  virtual void BeforeRequest(int index);
  virtual void OnLoaded(AdAgent& unit);
  virtual void OnFailedToLoad(AdAgent& unit);
  virtual void OnCompleted(AdAgent& unit) { ReportIfActive(unit, "Completed", "Reward"); }
  virtual void OnShown(AdAgent& unit) { ReportIfActive(unit, "Shown", "Shown"); }
  virtual void OnClick(AdAgent& unit) { ReportIfActive(unit, "Click", "Click"); }
  virtual void OnClosed(AdAgent& unit);
  bool IsActive(const AdAgent& unit) const { return unit.Index() == active_index; }
  const Mediation::MediationInfo& EntryAt(int index) const { return *mediationInfos[index]; }

  // A network is locked without a holder while it starts.
  void Lock(const std::string& network, const AdAgent* holder) { requesting[network] = holder; }
  void Unlock(const std::string& network) { requesting.erase(network); }
  bool IsLockedAgainst(const AdAgent& unit) const;

  std::string LogPrefix(int index) const;
  void Log(const std::string& message, int index = kNone) const;
  // Logs the exception being handled.
  void Exception(int index) const;

 protected:
  // The tally of one walk over the entries.
  struct StackInfo {
    void CountInFlight();
    void CountRequest(bool started);

    int callStackSize = 1;
    // Requests in flight and starting networks. A ready unit fills the stack.
    int inStack = 0;
    int skipped = 0;
    bool isWaiting = false;
    bool readyOne = false;
  };

  explicit AdBaseManager(AdType type) : type(type) {}

  virtual bool IsReady(int index);
  // Counts the unit into the stack, and requests it if it needs an ad. The adapter's exceptions pass through.
  virtual void UpdateStatus(StackInfo& stack, AdAgent& unit);

  int Count() const { return static_cast<int>(status.size()); }
  void SafeDisposeAd(int index);
  // For a catch block: rests the unit whose adapter has thrown.
  void RestAfterError(AdAgent& unit, const std::string& messagePrefix = "");
  void GiveUpShow(AdAgent& unit);
  // The full-screen ad has left the screen.
  void EndShow();

  std::vector<AdAgent*> status;
  // The unit on screen.
  int active_index = kNone;

 private:
  static constexpr float update_stack_interval = 2;
  static constexpr int call_count_in_stack = 2;

  void Append(std::shared_ptr<Mediation::MediationInfo> entry, AdBaseManager* previous);
  std::string Tag(int index) const;
  bool HasReadyUnit();
  bool IsShowingFullScreen() const { return type != AdType::Small && active_index != kNone; }
  void UpdateStackNextFrame();
  void ReportIfActive(const AdAgent& unit, const std::string& logLine, const std::string& action);
  void AnalyticsLog(const std::string& action, int index, int responseSeconds = -1) const;

  StackInfo Walk(int version, bool fromBelow);
  void Visit(StackInfo& stack, int index);
  void VisitNetwork(StackInfo& stack, int index, NetworkWrapper& network);
  void MakeUnit(StackInfo& stack, int index, NetworkWrapper& network);
  void Place(int index, std::unique_ptr<AdAgent> unit);
  void PlaceInvalid(int index, AdStatus reason, const std::string& message);
  void ConcludeWalk(const StackInfo& stack);
  void LowerLevel();

  void StartHandlerIntervals();
  void TryStopHandlerIntervals();
  void HandleIntervals();

  Mediation::Entries mediationInfos;
  // All units made here, also those replaced or handed over since.
  std::vector<std::unique_ptr<AdAgent>> made_;
  std::map<std::string, const AdAgent*> requesting;
  // A walk stops when a newer one has begun inside it.
  int update_stack_version = 0;
  // Entries below the target level are not requested yet. It only ever falls.
  int target_level = 0;
  int minimum_level = 0;
  bool enabled = false;
  // The repeating check of time-outs, or the update after a fall of the level.
  RoutineHandle check_intervals_loop;
  RoutineHandle wait_network_reachable;
};

}  // namespace Daxo::ADS::Core
