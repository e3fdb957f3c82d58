/*
 * Declares an ad network seam that has no load call. After Start a caller follows stateChanged or
 * asks IsReady, then passes Show two callbacks.
 */
#pragma once

#include "platform/sdk/ad_sdk.h"

// Loads its placements unasked, and reports their states.
class VendorAdsSdk : public AdSdk<VendorAdsSdk> {
 public:
  enum class State { Ready = 0, NotAvailable = 1, Disabled = 2, Waiting = 3, NoFill = 4 };
  // Reaches the caller through the `finished` callback of its own Show, so no placement has to be
  // matched, unlike with stateChanged.
  enum class Result { Failed = 0, Skipped = 1, Finished = 2 };

  virtual bool IsSupported() = 0;
  virtual void Start(const std::string& gameId, bool testMode) = 0;
  virtual std::string Version() = 0;
  virtual void SetMetadata(const std::string& category, const std::string& key, const std::string& value) = 0;

  virtual bool IsReady(const std::string& placement) = 0;
  // The callbacks may run on any thread.
  virtual void Show(const std::string& placement, std::function<void()> started,
                    std::function<void(Result)> finished) = 0;

  SdkEvent<std::string, State> stateChanged;
};
