/*
 * Plays the SDKs that are addressed by format or placement instead of through ad objects. The
 * adapter's calls are noted or counted in the slot of their ad type, and questions about readiness
 * are answered from that slot's held flag. A test's Perform sets the flag, then hands Raise the id
 * last asked for, and Raise reports the act through the SDK's events, text messages or stored
 * callbacks. Some SDKs have no event for an act: it is then dropped, kept for a later event or
 * delivered as another one.
 */
#pragma once

#include "ads/networks/scripted_sdk.h"
#include "framework/basement/events/next_frame_call.h"
#include "platform/sdk/app_lovin_sdk.h"
#include "platform/sdk/chartboost_sdk.h"
#include "platform/sdk/iron_source_sdk.h"
#include "platform/sdk/kidoz_sdk.h"
#include "platform/sdk/vendor_ads_sdk.h"
#include "platform/sdk/vungle_sdk.h"

// The SDKs that keep their ads to themselves.

class ScriptedAppLovin final : public AppLovinSdk, public ScriptedSdk {
 public:
  // Hands the message to NextFrameCall instead of calling the receiver on the spot. The lambda
  // owns a copy of the text, since the caller's string may be gone by the time it runs.
  // SendEventsTo must have set the receiver by then.
  void Send(Text text) {
    Daxo::NextFrameCall::Add([this, text] { receiver_(text); });
  }

 private:
  void SetKey(Text key) override { Note("key {}", key); }
  void Start() override { Note("start"); }
  void SendEventsTo(Handler<Text> receiver) override { receiver_ = receiver; }
  void Set(Switch which, Text value) override {
    // Indexed by the value of the Switch, so the words must keep its order; a value beyond them
    // makes at() throw.
    Note("{} {}", std::array{"test mode", "debug", "consent", "child", "muted"}.at(static_cast<int>(which)), value);
  }
  void Load(Format format, Text zone) override { NoteLoad(TypeOf(format), zone); }
  bool IsReady(Format format, Text) override { return Of(TypeOf(format)).held; }
  void Show(Format format, Text) override { NoteShow(TypeOf(format)); }
  void PlaceBanner(int x, int y) override { Note("at {} {}", x, y); }
  void HideBanner() override { bannerOnScreen = false; }

  void Raise(AdType, Act act, Text id) override {
    // In the order of Act. The reward's word carries an amount ahead of the id, so for the zone
    // "z" a Load sends "LOADED|z" and a Reward "REWARDAPPROVED|10|z".
    constexpr std::array kWords{"LOADED", "LOADFAILED", "DISPLAYED", "CLICKED", "REWARDAPPROVED|10", "HIDDEN"};
    // The parentheses make a std::string first, because two C strings cannot be added.
    Send(kWords.at(static_cast<int>(act)) + ("|" + id));
  }

  Handler<Text> receiver_;
};

// Everything here is private: the adapter and the tests call it through its two bases.
class ScriptedIronSource final : public IronSourceSdk, public ScriptedSdk {
  void StartOnDemand(Text key, const std::vector<Format>& formats) override {
    // Only the number of formats is noted, not which ones they are.
    Note("start {} for {}", key, formats.size());
  }
  void Start(Text key, Format) override { Note("start {} for banners", key); }
  std::string Version() override { return "1.2"; }
  void SetAppPaused(bool paused) override { Note("paused {}", paused); }
  void SetConsent(bool consent) override { Note("consent {}", consent); }
  void SetDebug(bool debug) override { Note("debug {}", debug); }
  void CheckIntegration() override { Note("check"); }
  void Load(Format format, Text instance) override { NoteLoad(TypeOf(format), instance); }
  bool IsReady(Format format, Text) override { return Of(TypeOf(format)).held; }
  void Show(Format format, Text) override { NoteShow(TypeOf(format)); }
  void LoadBanner(BannerSize size, BannerEdge edge, Text placement) override {
    Note("size {} at {}", static_cast<int>(size), static_cast<int>(edge));
    NoteLoad(AdType::Small, placement);
    // The banner is on screen from its load on, even without ShowBanner, so an adapter that wants
    // it hidden has to call HideBanner.
    bannerOnScreen = true;
  }
  void ShowBanner() override { NoteShow(AdType::Small); }
  void HideBanner() override { bannerOnScreen = false; }
  // Forgets the loaded banner as well, where HideBanner only takes it off the screen.
  void DestroyBanner() override { DropBanner(); }

  void Raise(AdType type, Act act, Text id) override {
    const Error empty{Error::kNoFill, "510: nothing"};
    if (type == AdType::Small) {
      // Banner events carry no id. Any act other than NoFill and Load arrives as a click,
      // including Open and Close.
      return act == Act::NoFill ? bannerLoadFailed.Raise(empty)
                                : (act == Act::Load ? bannerLoaded : bannerClicked).Raise();
    }
    FullScreenEvents& events = type == AdType::Rewarded ? rewarded : interstitial;
    if (act == Act::Load) events.loaded.Raise(id);
    if (act == Act::NoFill) events.loadFailed.Raise(id, empty);
    if (act == Act::Open) events.opened.Raise(id);
    if (act == Act::Click) events.clicked.Raise(id);
    // The reward event belongs to the SDK and not to either set of full-screen events, so it is
    // raised for both types alike.
    if (act == Act::Reward) rewardEarned.Raise(id);
    if (act == Act::Close) events.closed.Raise(id);
  }
};

class ScriptedKidoz final : public KidozSdk, public ScriptedSdk {
 public:
  // The adapter hears that the SDK has started only when the test calls this, which lets a test
  // act before that moment.
  void FinishStart() override { started.Raise("welcome"); }

 private:
  void PauseAppInBackground(bool pause) override { Note("pause in background {}", pause); }
  void EnsureHost() override { Note("host"); }
  void Start(Text publisher, Text token) override { Note("start {} {}", publisher, token); }
  void Load(Format format) override { NoteLoad(TypeOf(format)); }
  bool IsLoaded(Format format) override { return Of(TypeOf(format)).held; }
  void Show(Format format) override { NoteShow(TypeOf(format)); }
  // Loading does not put the banner on screen here; ShowBanner does.
  void LoadBanner(BannerPlace place) override {
    Note("at {}", static_cast<int>(place));
    NoteLoad(AdType::Small);
  }
  void MoveBanner(BannerPlace place) override { Note("move {}", static_cast<int>(place)); }
  void ShowBanner() override { NoteShow(AdType::Small); }
  void HideBanner() override { bannerOnScreen = false; }

  void Raise(AdType type, Act act, Text) override {
    // For a banner this is the interstitial's set, so Open and Close of a banner would be reported
    // as the interstitial's. Only Load and NoFill reach the banner's own events, and a Click
    // raises nothing for any type.
    FullScreenEvents& full = type == AdType::Rewarded ? rewarded : interstitial;
    LoadEvents& events = type == AdType::Small ? banner : full;
    if (act == Act::Load) events.ready.Raise();
    if (act == Act::NoFill) events.noOffers.Raise("No offers");
    if (act == Act::Open) full.opened.Raise();
    if (act == Act::Reward) rewardEarned.Raise();
    if (act == Act::Close) full.closed.Raise();
  }
};

class ScriptedChartboost final : public ChartboostSdk, public ScriptedSdk {
 public:
  void FinishStart() override { started.Raise(true); }

 private:
  void Start(Text appId, Text signature) override { Note("start {} {}", appId, signature); }
  void SetLogging(bool on) override { Note("debug {}", on); }
  void SetInterstitialsInFirstSession(bool allowed) override { Note("first session {}", allowed); }
  void SetAutoCache(bool on) override { Note("auto cache {}", on); }
  void SetBehaviouralConsent(bool given) override { Note("consent {}", given); }
  void SetMuted(bool muted) override { Note("muted {}", muted); }
  std::string DefaultLocation() override { return "Default"; }
  void Cache(Format format, Text location) override { NoteLoad(TypeOf(format), location); }
  bool Has(Format format, Text) override { return Of(TypeOf(format)).held; }
  void Show(Format format, Text) override { NoteShow(TypeOf(format)); }

  void Raise(AdType type, Act act, Text id) override {
    FullScreenEvents& events = type == AdType::Rewarded ? rewarded : interstitial;
    // Starts as a refusal, which a handler of aboutToShow has to lift.
    bool allowed = false;
    if (act == Act::Load) events.cached.Raise(id);
    if (act == Act::NoFill) events.loadFailed.Raise(id, "NoAdFound");
    if (act == Act::Open) events.aboutToShow.Raise(id, allowed);
    // Without that permission an Open turns into a failed load, so a test sees at once when the
    // adapter did not agree to the show.
    if (act == Act::Open && !allowed) events.loadFailed.Raise(id, "Refused");
    if (act == Act::Click) events.clicked.Raise(id);
    if (act == Act::Reward) rewardEarned.Raise(id, 1);
    // Closing raises two events, dismissed always ahead of closed, so the adapter has to cope with
    // both for one ad.
    if (act == Act::Close) events.dismissed.Raise(id);
    if (act == Act::Close) events.closed.Raise(id);
  }
};

// For the two SDKs that know no formats.
inline ScriptedSdk::AdType TypeOfPlacement(const std::string& placement) {
  // "r1" is rewarded; anything else, even an empty placement, is an interstitial. The result is
  // never Small, so these SDKs count no banners.
  return placement.starts_with('r') ? ScriptedSdk::AdType::Rewarded : ScriptedSdk::AdType::Interstitial;
}

class ScriptedVungle final : public VungleSdk, public ScriptedSdk {
 public:
  void FinishStart() override { started.Raise(); }

 private:
  void Start(Text appId) override { Note("start {}", appId); }
  std::string Version() override { return "1.2"; }
  void SetLogging(bool on) override { Note("debug {}", on); }
  void SetConsent(Consent consent, Text version) override { Note("consent {} {}", static_cast<int>(consent), version); }
  void SetSound(bool on) override { Note("sound {}", on); }
  // Pause and Resume are noted in the words that ScriptedIronSource uses for SetAppPaused.
  void Pause() override { Note("paused true"); }
  void Resume() override { Note("paused false"); }
  void Load(Text placement) override { NoteLoad(TypeOfPlacement(placement), placement); }
  bool IsAvailable(Text placement) override { return Of(TypeOfPlacement(placement)).held; }
  void Play(Text placement) override { NoteShow(TypeOfPlacement(placement)); }

  void Raise(AdType, Act act, Text id) override {
    // One event serves both results: true after a Load, false after a NoFill.
    if (act == Act::Load || act == Act::NoFill) playableChanged.Raise(id, act == Act::Load);
    if (act == Act::Open) adStarted.Raise(id);
    // A click and a reward raise nothing by themselves; they are remembered until the ad closes.
    if (act == Act::Click) outcome_.clicked = true;
    if (act == Act::Reward) outcome_.watchedToEnd = true;
    // The exchange hands over the outcome and resets it before any handler runs. Click, Reward,
    // Close reports both flags as true, and a bare Close after that reports a fresh Outcome.
    if (act == Act::Close) adFinished.Raise(id, std::exchange(outcome_, {}));
  }

  Outcome outcome_;
};

class ScriptedVendorAds final : public VendorAdsSdk, public ScriptedSdk {
 public:
  bool supported = true;
  // What the next Close reports. A Reward sets it to Finished, a test may put in another value,
  // and each Close returns it to Skipped.
  Result result = Result::Skipped;

 private:
  bool IsSupported() override { return supported; }
  void Start(Text gameId, bool testMode) override { Note("start {}{}", gameId, testMode ? " in test mode" : ""); }
  std::string Version() override { return "1.2"; }
  void SetMetadata(Text category, Text key, Text value) override { Note("{} {} {}", category, key, value); }
  // Asking in vain is the nearest that this SDK has to a load.
  bool IsReady(Text placement) override {
    const AdType type = TypeOfPlacement(placement);
    // Every question asked while nothing is held counts as a load, so three polls in vain make
    // loads 3. Once an ad is held, asking changes neither the count nor the id.
    if (!Of(type).held) NoteLoad(type, placement);
    return Of(type).held;
  }
  void Show(Text placement, std::function<void()> started, std::function<void(Result)> finished) override {
    NoteShow(TypeOfPlacement(placement));
    // Open and Close call what the latest Show left here, so a Show must come first: an empty
    // std::function throws when called.
    started_ = std::move(started);
    finished_ = std::move(finished);
  }

  void Raise(AdType, Act act, Text id) override {
    if (act == Act::Load || act == Act::NoFill) stateChanged.Raise(id, act == Act::Load ? State::Ready : State::NoFill);
    if (act == Act::Open) started_();
    if (act == Act::Reward) result = Result::Finished;
    if (act == Act::Close) finished_(std::exchange(result, Result::Skipped));
  }

  std::function<void()> started_;
  std::function<void(Result)> finished_;
};
