/*
 * Declares what the mediation needs from the Vungle SDK. Load and Play return nothing: their
 * results arrive as events shared by the placements, so a handler filters by the first argument.
 */
#pragma once

#include "platform/sdk/ad_sdk.h"

// Addresses its ads by placement, which comes first in their events.
class VungleSdk : public AdSdk<VungleSdk> {
 public:
  enum class Consent { Accepted = 1, Denied = 2 };

  // Both flags start false, so a reward needs watchedToEnd to be set explicitly.
  struct Outcome {
    bool clicked = false;
    bool watchedToEnd = false;
  };

  virtual void Start(const std::string& appId) = 0;
  virtual std::string Version() = 0;
  virtual void SetLogging(bool on) = 0;
  virtual void SetConsent(Consent consent, const std::string& version) = 0;
  virtual void SetSound(bool on) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;

  virtual void Load(const std::string& placement) = 0;
  virtual bool IsAvailable(const std::string& placement) = 0;
  virtual void Play(const std::string& placement) = 0;

  SdkEvent<> started;
  SdkEvent<std::string, bool> playableChanged;
  SdkEvent<std::string> adStarted;
  SdkEvent<std::string, Outcome> adFinished;
};
