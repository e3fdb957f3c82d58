#pragma once

#include <memory>
#include <string>

#include "promo/house_ads/cache/cached_app.h"

namespace Daxo::ADS::TargetAd {

// One request of an ad unit, and the app that it found. A unit lets go of its flow from inside the flow's own reports,
// so a flow is shared, and holds itself while it goes on after one.
class ContentFlow : public IContentObserver, public std::enable_shared_from_this<ContentFlow> {
 public:
  virtual void Request(const std::string& alias, const std::string& suffix) = 0;
  // The next app of the rotation, or the named one again.
  void RequestNext();

 protected:
  ContentFlow(std::string model, AdContent content) : model(std::move(model)), content(content) {}

  virtual void ReportFailure(int code, const std::string& message) = 0;

  // False, after reporting the failure, when there is no app.
  bool FindApp(const std::string& alias, const std::string& suffix);
  void Fail(int code, const std::string& message);
  void LeaveApp();
  void LeaveAppAndTrim();
  void CountShow();

  // The label of the unit's entry in the rules.
  const std::string model;
  const AdContent content;
  Ref<CachedApp> cachedApp;

 private:
  bool findAnyValid = false;
};

}  // namespace Daxo::ADS::TargetAd
