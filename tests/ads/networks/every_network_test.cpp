/*
 * Puts ten networks through the same tests, with a scripted SDK in place of each real one.
 * Networks() holds one row per network: its settings and the exact words the SDK and the unit
 * should answer with. The fixture links the SDK of the current row, starts the rules, plays SDK
 * events through Perform and compares the record with the row. A change in how an adapter talks to
 * its SDK therefore shows up as a difference from its row.
 */
#include "ads/networks/network_test.h"

namespace {

using namespace Daxo::ADS;
using testing::HasSubstr;
using testing::IsEmpty;

struct Network {
  std::string name;
  // A function and not a ready SDK, so that each test links a fresh one and the test without an
  // SDK can leave it uncalled.
  std::shared_ptr<ScriptedSdk> (*link)();
  std::string settings;
  // The placements that those settings name, by type of ad.
  std::array<std::string, 3> ids;
  // What the SDK hears at the start, and then of consent, debug mode, muting, a pause and its end.
  std::string start;
  std::string options;
  std::string noFill;
  // What an entry with empty settings says.
  std::string complaint;
  // What the SDK hears of a standard banner at the top. Empty without banners.
  std::string banner = "";
};

// GoogleTest builds the test names from this output, so a name must be unique and hold letters,
// digits and underscores only.
void PrintTo(const Network& network, std::ostream* out) { *out << network.name; }

// Installs the new SDK before it is handed back, so the adapter and the test work on the same
// object.
template <class Scripted>
std::shared_ptr<ScriptedSdk> Linked() {
  const auto scripted = std::make_shared<Scripted>();
  Scripted::Install(scripted);
  return scripted;
}

// The values follow the order of the fields in Network. The three ids are banner, interstitial and
// rewarded, as they are looked up by the number of the ad type; {} leaves them all blank for a
// network without placements. A row that stops before the last field has no banners, and the
// banner test then expects the type to be unsupported.
std::vector<Network> Networks() {
  return {
      {"AdMob",
       &Linked<ScriptedAdMob>,
       "{'banner_AdUnit':'b','inter_AdUnit':'i','reward_AdUnit':'r'}",
       {"b", "i", "r"},
       "pause in background true",
       "",
       "No ad",
       "Empty ad unit",
       "banner 320x50 at 0"},
      {"AppLovin",
       &Linked<ScriptedAppLovin>,
       "{'SDK_KEY':'K','banner_zoneID':'b','inter_zoneID':'i','reward_zoneID':'r'}",
       {"b", "i", "r"},
       "key K, start, child true",
       "consent true, debug true, muted true",
       "No Fill",
       "SDK Key Not found",
       "at -10000 -40000"},
      {"IronSource",
       &Linked<ScriptedIronSource>,
       "{'appId':'K','banner_Placement':'b','inter_Id':'i','reward_Id':'r'}",
       {"b", "i", "r"},
       "start K for 2, consent false",
       "consent true, debug true, check, paused true, paused false",
       "No Fill",
       "Empty App ID",
       "size 0 at 1"},
      {"SuperAwesome",
       &Linked<ScriptedSuperAwesome>,
       "{'banner_Id':1,'inter_Id':2,'reward_Id':3}",
       {"1", "2", "3"},
       "start false",
       "",
       "No Fill",
       "Placement is zero",
       "at 1"},
      {"Kidoz",
       &Linked<ScriptedKidoz>,
       "{'AppID':'K','Token':'T'}",
       {},
       "pause in background true, host, start K T",
       "",
       "No offers",
       "App ID or Token Not Found",
       "at 0"},
      {"StartApp",
       &Linked<ScriptedStartApp>,
       "{'aplicationID':'K'}",
       {},
       "app K, start none K false, consent pas false",
       "consent pas true",
       "No Fill",
       "Application ID Not Found",
       "banner 320x50 at 1"},
      {"Chartboost",
       &Linked<ScriptedChartboost>,
       "{'AppID':'K','AppSignature':'S','RewardedLoc':'r'}",
       {"", "Default", "r"},
       "start K S, first session false, auto cache false, consent false",
       "consent true, debug true, muted true",
       "NoAdFound",
       "App ID not found"},
      {"AdColony",
       &Linked<ScriptedAdColony>,
       "{'appId':'K','inter_Id':'i','reward_Id':'r'}",
       {"", "i", "r"},
       "start K, zone i, zone r, quiet true gdpr false 0",
       "quiet true gdpr true 1, quiet false gdpr true 1",
       "No Fill",
       "App ID Not found"},
      {"Vungle",
       &Linked<ScriptedVungle>,
       "{'ApplicationID':'K','inter_PlacementID':'i','reward_PlacementID':'r'}",
       {"", "i", "r"},
       "start K, consent 2 1.0, sound true",
       "consent 1 1.0, debug true, sound false, paused true, paused false",
       "NoFill",
       "App ID Not Found"},
      {"VendorAds",
       &Linked<ScriptedVendorAds>,
       "{'GameID':'K','inter_PlacementID':'i','reward_PlacementID':'r'}",
       {"", "i", "r"},
       "start K, gdpr consent false",
       "gdpr consent true",
       "NoFill",
       "Game ID Not Found"},
  };
}

// The manager forgets a unit's ad before each request, so only a direct call finds a banner still ready.
struct DirectCall : Mediation::AdAgent {
  // Naming the method through the derived class is what grants access to it, while the pointer
  // itself still belongs to AdAgent and so fits the unit. The cast is unchecked: the unit must
  // really be an AdAgent.
  static std::string Request(IAdStatus& unit) { return (static_cast<AdAgent&>(unit).*&DirectCall::RequestAd)(); }
};

class EveryNetwork : public NetworkTest, public testing::WithParamInterface<Network> {
 protected:
  void RunWith(AdType adType, const std::vector<std::string>& settings) {
    // The SDK must be linked before the rules start, or the units would report that it is not
    // linked.
    sdk = network.link();
    Run(network.name, adType, settings);
  }

  // Where this is false a click is still performed, but none may be reported.
  bool HasClicks() const {
    return network.name != "Kidoz" && network.name != "VendorAds" &&
           !(network.name == "AdMob" && type == AdType::Rewarded);
  }

  // Expects the first request to have gone out with the right placement, refuses it and follows
  // the rest. On return the rest is over and the unit has asked again.
  void ExpectNoFillThenRetry(float interval) {
    EXPECT_EQ(Asked().id, network.ids.at(static_cast<int>(type)));
    EXPECT_EQ(Asked().loads, 1);
    Perform({Act::NoFill});
    ExpectRest(network.noFill, interval);
  }

  // The first ad is watched to its end, and the second is left early.
  void PlayTwoAds(AdType adType, float interval) {
    RunWith(adType, {network.settings});
    // The base fixture counts interstitial closes only. With this the same counter serves both
    // types.
    AdsManager::OnRewardedClosed() += [this] { ++closes; };
    ExpectNoFillThenRetry(interval);
    EXPECT_EQ(Asked().loads, 2);

    LoadAndShow();
    Perform({Act::Open, Act::Click, Act::Reward});
    // Earning the reward does not end the ad; the close does.
    EXPECT_TRUE(IsOnScreen());
    Perform({Act::Close});
    EXPECT_FALSE(IsOnScreen());
    EXPECT_FALSE(AdsManager::IsAdReady(type));
    // Closing an ad makes the unit ask for the next: one refused load, one shown, and at least one
    // more.
    EXPECT_GE(Asked().loads, 3);

    LoadAndShow();
    Perform({Act::Open, Act::Close});
    // Totals over both ads. The second was closed without a reward, so rewards stays at 1 for
    // rewarded ads and at 0 for interstitials.
    EXPECT_EQ(Asked().shows, 2);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(Reported("Shown"), 2);
    EXPECT_EQ(Reported("Click"), HasClicks() ? 1 : 0);
    EXPECT_EQ(rewards, type == AdType::Rewarded ? 1 : 0);
    EXPECT_THAT(journal.Errors(), IsEmpty());
  }

  const Network network = GetParam();
};

TEST_P(EveryNetwork, ServesInterstitials) { PlayTwoAds(AdType::Interstitial, 25); }
// Rewarded ads rest longer after a refusal, 25 * 1.5 = 37.5 seconds.
TEST_P(EveryNetwork, ServesRewardedAds) { PlayTwoAds(AdType::Rewarded, 37.5f); }

TEST_P(EveryNetwork, ShowsItsBannerAlsoAfterAMoveAndAfterBannersWereOff) {
  RunWith(AdType::Small, {network.settings});
  if (network.banner.empty()) {
    EXPECT_EQ(Status().status(), AdStatus::NotSupportedType);
    return;
  }
  // After a change some units are ready again by themselves and others have to load anew. Both are
  // accepted, but a loading unit must have nothing on screen. The number of shows counts from the
  // start of the test.
  const auto expectShownOnceLoaded = [&](int shows) {
    Wait(1);
    if (Status().status() == AdStatus::Loading) {
      EXPECT_FALSE(sdk->bannerOnScreen);
      Perform({Act::Load});
    }
    EXPECT_TRUE(sdk->bannerOnScreen);
    EXPECT_EQ(Asked().shows, shows);
  };
  WantBanner();
  ExpectNoFillThenRetry(25);
  expectShownOnceLoaded(1);
  Perform({Act::Click});
  EXPECT_EQ(Reported("Click"), HasClicks() ? 1 : 0);

  // Empties the record, so that the comparison below sees only what the move caused.
  sdk->Take();
  WantBanner(AdPosition::Top_Centered);
  expectShownOnceLoaded(2);
  EXPECT_EQ(sdk->Take(), network.banner);

  AdsManager::DisableAdTypes(Core::AdTypeFlags::Small);
  Wait(1);
  EXPECT_FALSE(sdk->bannerOnScreen);
  // Enabling the type is followed by a new wish for the banner, and this makes the third show.
  AdsManager::EnableAdTypes(Core::AdTypeFlags::Small);
  WantBanner(AdPosition::Top_Centered);
  expectShownOnceLoaded(3);

  const int loads = Asked().loads;
  // The unit holds a ready banner, so this request must be accepted without another load.
  EXPECT_EQ(DirectCall::Request(Status()), "");
  Wait(1);
  EXPECT_EQ(Asked().loads, loads);

  AdsManager::HideSmallBanner();
  EXPECT_FALSE(sdk->bannerOnScreen);
  EXPECT_THAT(journal.Errors(), IsEmpty());
}

TEST_P(EveryNetwork, StartsWithTheFirstCredentialsAndFollowsTheOptions) {
  std::string later = network.settings;
  // Every K in the third entry becomes L. The second entry is the first with credentials, so the
  // SDK must start with its K and ignore what comes later.
  std::ranges::replace(later, 'K', 'L');
  RunWith(AdType::Interstitial, {"", network.settings, later});
  EXPECT_EQ(sdk->Take(), network.start);
  AdsSettings::SetConsent(true);
  AdsSettings::SetNativeDebug(true);
  AdsSettings::SetMutedAdSounds(true);
  // Gives the SDKs that follow the app's state their pause and its end; the others hear nothing of
  // it.
  Suspend();
  Resume();
  // The start has been taken already, so only the changes since then are compared.
  EXPECT_EQ(sdk->Take(), network.options);
}

TEST_P(EveryNetwork, NamesWhatItsSettingsLack) {
  RunWith(AdType::Interstitial, {"{}"});
  EXPECT_EQ(Status().GetError(), network.complaint);
  // Missing settings are found before the SDK is asked for anything.
  EXPECT_EQ(Asked().loads, 0);
}

TEST_P(EveryNetwork, AMalformedEntryLeavesTheOthersWorking) {
  // The second entry breaks off in the middle of its JSON. The first must load and show
  // regardless.
  RunWith(AdType::Interstitial, {network.settings, "{'inter"});
  LoadAndShow();
  EXPECT_EQ(Asked().shows, 1);
}

TEST_P(EveryNetwork, TheDemoCredentialsLoadAnAd) {
  RunWith(AdType::Interstitial, {"DEMO"});
  const bool hasTestMode = network.name == "AppLovin" || network.name == "SuperAwesome" || network.name == "AdColony" ||
                           network.name == "VendorAds";
  // Four of the networks are told about test mode when they start with demo credentials. The
  // comparison works both ways: the others must not mention it.
  EXPECT_EQ(sdk->Take().find("test mode") != std::string::npos, hasTestMode);
  Perform({Act::Load});
  EXPECT_TRUE(AdsManager::IsInterstitialReady());
  EXPECT_EQ(Status().GetNetwork(), network.name);
}

TEST_P(EveryNetwork, WithoutItsSdkTheWaterfallMovesOn) {
  // RunWith would link the SDK, so the rules are started directly and the type is set by hand.
  type = AdType::Interstitial;
  Begin(Rules("Interstitial", {Entry(network.name).Set("settings", "DEMO"), Entry("A")}));
  Step(3);
  EXPECT_THAT(Status().GetError(), HasSubstr("not linked"));
  Load("A");
  EXPECT_TRUE(AdsManager::IsInterstitialReady());
}

// With the prefix left blank, the tests are named after the suite, the test and the network.
INSTANTIATE_TEST_SUITE_P(, EveryNetwork, testing::ValuesIn(Networks()), testing::PrintToStringParamName());

}  // namespace
