#pragma once

#include "platform/core/handler.h"
#include "platform/sdk/ad_sdk.h"

// Addresses its ads by zone, and reports everything as texts of the form "EVENT|zone".
class AppLovinSdk : public AdSdk<AppLovinSdk> {
 public:
  enum class Switch { TestAds, VerboseLogging, HasUserConsent, AgeRestrictedUser, Muted };
  enum class Format { Banner, Interstitial, Rewarded };

  static constexpr int kCentre = -10000;
  static constexpr int kLeft = -20000;
  static constexpr int kRight = -30000;
  static constexpr int kTop = -40000;
  static constexpr int kBottom = -50000;

  virtual void SetKey(const std::string& key) = 0;
  virtual void Start() = 0;
  // The receiver is called on the main thread.
  virtual void SendEventsTo(Handler<const std::string&> receiver) = 0;
  // The value is "true" or "false".
  virtual void Set(Switch which, const std::string& value) = 0;

  virtual void Load(Format format, const std::string& zone) = 0;
  virtual bool IsReady(Format format, const std::string& zone) = 0;
  virtual void Show(Format format, const std::string& zone) = 0;
  virtual void PlaceBanner(int x, int y) = 0;
  virtual void HideBanner() = 0;
};
