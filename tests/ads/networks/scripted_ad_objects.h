/*
 * Plays the SDKs whose adapters work on ad objects, turning the adapter's calls into notes and
 * counts and a test's acts into SDK events. Calls on the ads end up in Note, NoteLoad and NoteShow
 * of the owning script, to which each ad holds a plain reference, so the script must outlive its
 * ads. In the other direction Perform updates the slot's held flag and then calls Raise, which
 * picks the SDK's own event for the act. Readiness checks read that same flag, so an ad becomes
 * ready through a performed Load and not through the adapter's request alone.
 */
#pragma once

#include "ads/networks/scripted_sdk.h"
#include "platform/sdk/ad_colony_sdk.h"
#include "platform/sdk/ad_mob_sdk.h"
#include "platform/sdk/start_app_sdk.h"
#include "platform/sdk/super_awesome_sdk.h"

// The SDKs that hand out objects. They keep no ad alive, so the adapter's release inside an event is the last one.

class ScriptedAdMob final : public AdMobSdk, public ScriptedSdk {
 public:
  // Overwritten by each Load, whichever kind of ad it is for.
  Request request;
  std::weak_ptr<Banner> banner;
  std::weak_ptr<Interstitial> interstitial;
  std::weak_ptr<Rewarded> rewarded;
  bool destroyThrows = false;

 private:
  // One body serves all three kinds of ad. There is no override on the methods because the bases
  // differ in what they declare; a method that a base lacks is simply an extra member there.
  template <class Base, AdType type>
  struct Any : Base {
    Any(ScriptedAdMob& sdk, Text id) : sdk(sdk), id(id) {}
    void Load(const Request& request) {
      sdk.request = request;
      sdk.NoteLoad(type, id);
      // A banner appears by itself unless it is hidden.
      if (type == AdType::Small) sdk.bannerOnScreen = true;
    }
    void Show() { sdk.NoteShow(type); }
    void Hide() { sdk.bannerOnScreen = false; }
    void MoveTo(BannerPlace place) { sdk.Note("move {}", static_cast<int>(place)); }
    bool IsLoaded() { return sdk.Of(type).held; }
    void Destroy() {
      // Thrown before DropBanner, so a failed Destroy leaves both bannerOnScreen and held as they
      // were.
      if (sdk.destroyThrows) throw std::runtime_error("stuck");
      if (type == AdType::Small) sdk.DropBanner();
    }

    ScriptedAdMob& sdk;
    std::string id;
  };

  template <AdType type, class Base>
  std::shared_ptr<Base> Make(std::weak_ptr<Base>& latest, Text id) {
    // A plain new gives the ad its own allocation. With make_shared the weak pointer would keep
    // the memory allocated after the last owner is gone, and a late use of the ad would be harder
    // for a memory checker to notice.
    const std::shared_ptr<Base> made(new Any<Base, type>(*this, id));
    latest = made;
    return made;
  }

  void Start(Text appId) override { Note("start {}", appId); }
  void PauseAppInBackground(bool pause) override { Note("pause in background {}", pause); }
  std::shared_ptr<Banner> MakeBanner(Text id, std::optional<Size> size, BannerPlace place) override {
    // A 320x50 banner at place 1 is noted as "banner 320x50 at 1", and one without a size as
    // "banner smart at 1".
    Note("banner {} at {}", size ? fmt::format("{}x{}", size->width, size->height) : "smart", static_cast<int>(place));
    return Make<AdType::Small>(banner, id);
  }
  std::shared_ptr<Interstitial> MakeInterstitial(Text id) override {
    return Make<AdType::Interstitial>(interstitial, id);
  }
  std::shared_ptr<Rewarded> MakeRewarded(Text id) override { return Make<AdType::Rewarded>(rewarded, id); }

  template <class T>
  static void RaiseOn(const std::weak_ptr<T>& latest, Act act) {
    // The locked pointer dies at the end of this statement, so a handler that releases the ad
    // really destroys it during the event. The adapter must still hold the ad when the act begins,
    // since an expired one gives null here.
    T* ad = latest.lock().get();
    // From here on the ad is not touched once its event has been raised, because the handler may
    // have destroyed it; the later conditions look only at the act and the type.
    if (act == Act::Load) return ad->loaded.Raise();
    if (act == Act::NoFill) return ad->loadFailed.Raise("No ad");
    // The events differ by type, hence the compile-time branches: a Click on a rewarded ad and a
    // Reward on the others raise nothing.
    if constexpr (std::is_same_v<T, Rewarded>) {
      if (act == Act::Reward) ad->rewardEarned.Raise();
    } else if (act == Act::Click) {
      ad->leftApp.Raise();
    }
    // Open and Close raise nothing on a banner, though Perform still clears held on Close.
    if constexpr (!std::is_same_v<T, Banner>) {
      if (act == Act::Open) ad->opened.Raise();
      if (act == Act::Close) ad->closed.Raise();
    }
  }

  // The id is ignored, as the event is raised on the latest ad object of that type.
  void Raise(AdType type, Act act, Text) override {
    if (type == AdType::Small) return RaiseOn(banner, act);
    type == AdType::Rewarded ? RaiseOn(rewarded, act) : RaiseOn(interstitial, act);
  }
};

class ScriptedStartApp final : public StartAppSdk, public ScriptedSdk {
 public:
  // Left out of the noted text, which holds only the type and the answer, so a test reads the
  // moment here.
  double consentMoment = 0;

 private:
  struct OwnBanner final : Banner {
    explicit OwnBanner(ScriptedStartApp& sdk) : sdk(sdk) {}
    void LayOut(BannerEdge edge, int w, int h) override {
      sdk.Note("banner {}x{} at {}", w, h, static_cast<int>(edge));
    }
    void Preload() override { sdk.NoteLoad(AdType::Small); }
    void Show(BannerEdge) override { sdk.NoteShow(AdType::Small); }
    void Hide() override { sdk.bannerOnScreen = false; }

    ScriptedStartApp& sdk;
  };

  struct OwnFullScreen final : FullScreen {
    explicit OwnFullScreen(ScriptedStartApp& sdk) : sdk(sdk) {}
    void Load(Format format) override {
      // IsReady and Show find their slot by the type that the last Load set; until then it is
      // None.
      type = format == Format::Rewarded ? AdType::Rewarded : AdType::Interstitial;
      sdk.NoteLoad(type);
    }
    bool IsReady() override { return sdk.Of(type).held; }
    void Show() override { sdk.NoteShow(type); }

    ScriptedStartApp& sdk;
    AdType type = AdType::None;
  };

  void SetAndroidAppId(Text appId) override { Note("app {}", appId); }
  void Start(const std::optional<std::string>& account, Text appId, bool returnAds) override {
    Note("start {} {} {}", account.value_or("none"), appId, returnAds);
  }
  void SetConsent(Text type, bool given, double moment) override {
    Note("consent {} {}", type, given);
    consentMoment = moment;
  }
  // The script owns the banner too, so unlike the full-screen ad it survives the adapter's
  // release, until the next MakeBanner replaces it.
  std::shared_ptr<Banner> MakeBanner() override { return banner_ = std::make_shared<OwnBanner>(*this); }
  std::shared_ptr<FullScreen> MakeFullScreen() override {
    // Allocated apart from its control block, for the same reason as in ScriptedAdMob::Make.
    const std::shared_ptr<FullScreen> made(new OwnFullScreen(*this));
    fullScreen_ = made;
    return made;
  }

  void Raise(AdType type, Act act, Text) override {
    // Null once the adapter has let go of the ad, which does no harm to a banner's Load, NoFill,
    // Open and Click. Reward and Close go to the full-screen ad whatever the type, so they need
    // one that is alive.
    FullScreen* full = fullScreen_.lock().get();
    Ad& ad = type == AdType::Small ? static_cast<Ad&>(*banner_) : *full;
    // A banner reports its load through shown, the event that Open raises as well; a full-screen
    // ad has a separate loaded event.
    if (act == Act::Load) (type == AdType::Small ? ad.shown : full->loaded).Raise();
    if (act == Act::NoFill) ad.loadFailed.Raise("Error execute Exception [204]");
    if (act == Act::Open) ad.shown.Raise();
    if (act == Act::Click) ad.clicked.Raise();
    if (act == Act::Reward) full->videoCompleted.Raise();
    if (act == Act::Close) full->closed.Raise();
  }

  std::shared_ptr<Banner> banner_;
  std::weak_ptr<FullScreen> fullScreen_;
};

// Its videos count as rewarded ads.
class ScriptedSuperAwesome final : public SuperAwesomeSdk, public ScriptedSdk {
 public:
  // Needs an earlier Load of that type, because std::stoi throws on an empty id: Load(7) stores
  // "7", and the callback gets 7 back. Calling this directly sends an event without changing held,
  // which Perform would do.
  void Send(AdType type, Event event) { callbacks_.at(static_cast<int>(type))(std::stoi(Of(type).id), event); }

 private:
  struct OwnBanner final : Banner {
    explicit OwnBanner(ScriptedSuperAwesome& sdk) : sdk(sdk) {}
    void MakeTransparent() override {}
    // callbacks_ is indexed by the number of the AdType, and the banner's entry is 0.
    void SetCallback(Callback callback) override { sdk.callbacks_[0] = std::move(callback); }
    void EnableTestMode() override { sdk.Note("test mode"); }
    void SetSize(BannerSize size) override { sdk.Note("size {}", static_cast<int>(size)); }
    void SetEdge(BannerEdge edge) override { sdk.Note("at {}", static_cast<int>(edge)); }
    void Load(int placement) override { sdk.NoteLoad(AdType::Small, std::to_string(placement)); }
    bool HasAd() override { return sdk.Of(AdType::Small).held; }
    void Play() override { sdk.NoteShow(AdType::Small); }
    void Hide() override { sdk.bannerOnScreen = false; }
    // Unlike Hide, this also clears held, so HasAd is false afterwards.
    void Close() override { sdk.DropBanner(); }

    ScriptedSuperAwesome& sdk;
  };

  static AdType TypeOf(Format format) { return format == Format::Video ? AdType::Rewarded : AdType::Interstitial; }

  void Start(bool logging) override { Note("start {}", logging); }
  std::string Version() override { return "1.2"; }
  void SetCallback(Format format, Callback callback) override {
    callbacks_.at(static_cast<int>(TypeOf(format))) = callback;
  }
  void EnableTestMode(Format) override { Note("test mode"); }
  void Load(Format format, int placement) override { NoteLoad(TypeOf(format), std::to_string(placement)); }
  bool HasAd(Format format, int) override { return Of(TypeOf(format)).held; }
  void Play(Format format, int) override { NoteShow(TypeOf(format)); }
  void SetVideoCloseButton(bool enabled) override { Note("close button {}", enabled); }
  std::shared_ptr<Banner> MakeBanner() override { return std::make_shared<OwnBanner>(*this); }

  void Raise(AdType type, Act act, Text) override {
    using enum Event;
    // The events stand in the order of Act, so that Reward, the fifth act, sends Ended. A change
    // to the order of Act must be repeated here.
    Send(type, std::array{Loaded, Empty, Shown, Clicked, Ended, Closed}.at(static_cast<int>(act)));
  }

  std::array<Callback, 3> callbacks_;
};

// A zone whose id starts with "r" is a rewarded one.
class ScriptedAdColony final : public AdColonySdk, public ScriptedSdk {
 public:
  // Raises configured with "i" alone, whatever zones Configure was given.
  void FinishStart() override { configured.Raise({"i"}); }

 private:
  struct OwnAd final : Ad {
    explicit OwnAd(AdType type) : type(type) {}
    AdType type;
  };

  void Configure(Text appId, const Options& options, const std::vector<std::string>& zones) override {
    Note("start {}", appId);
    for (Text zone : zones) Note("zone {}", zone);
    // Goes through SetOptions so that GetOptions returns them from now on and their note follows
    // those of the zones.
    SetOptions(options);
  }
  std::optional<Options> GetOptions() override { return options_; }
  void SetOptions(const Options& options) override {
    options_ = options;
    Note("{}quiet {} gdpr {} {}", options.testMode ? "test mode " : "", options.loggingDisabled, options.gdprRequired,
         options.gdprConsent);
  }
  std::optional<Zone> FindZone(Text zone) override {
    // Two ids are special: "unknown" has no zone at all, while "disabled" has one that is switched
    // off.
    if (zone == "unknown") return std::nullopt;
    return Zone{.enabled = zone != "disabled", .rewarded = zone.starts_with('r')};
  }
  // A request names no format, so the first letter chooses the slot: "r1" counts as a rewarded
  // load, "i1" as an interstitial one.
  void Request(Text zone) override { NoteLoad(zone.starts_with('r') ? AdType::Rewarded : AdType::Interstitial, zone); }
  // The cast relies on every ad coming from Raise, which makes nothing but OwnAd; the type it
  // carries tells which slot to count.
  void Show(Ad& ad) override { NoteShow(static_cast<OwnAd&>(ad).type); }

  void Raise(AdType type, Act act, Text id) override {
    // A new ad goes out with each Load and no reference is kept, so its life is up to the
    // receiver.
    if (act == Act::Load) delivered.Raise(id, std::make_shared<OwnAd>(type));
    if (act == Act::NoFill) requestFailed.Raise(id);
    if (act == Act::Open) opened.Raise(id);
    if (act == Act::Click) leftApp.Raise(id);
    if (act == Act::Reward) rewardDecided.Raise(id, true);
    if (act == Act::Close) closed.Raise(id);
  }

  std::optional<Options> options_;
};
