/*
 * Follows the mediation waterfall from the first request to the ad that is shown. A test begins
 * with a set of rules, moves time on with Wait or Step, answers for a network with Load or Fail,
 * and compares the calls the scripted networks received. Take empties the log, so each expectation
 * covers only what happened since the one before. Cases that loop relaunch first, to keep one from
 * inheriting the units of another.
 */
#include <thread>

#include "ads/mediation_test.h"

namespace {

using namespace Daxo::ADS;
using testing::ElementsAre;
using testing::IsEmpty;
using Waterfall = MediationTest;

TEST_F(Waterfall, FallsThroughItsLevelsAsRequestsTimeOutOrFail) {
  // The second argument of Entry is its level. Higher levels are asked first, so A goes before B,
  // and the entries without a level come last.
  Begin(Rules("Interstitial", {Entry("A", 2), Entry("B", 1), Entry("C"), Entry("D"), Entry("D_last")}));
  Wait(6);
  EXPECT_THAT(net.Take("request"), ElementsAre("request A"));
  // The request to A is alive after 6 seconds and timed out by 9.2, when B gets its turn.
  Wait(3.2);
  EXPECT_EQ(Unit("A").GetError(), "Request timeout");
  EXPECT_THAT(net.Take("request"), ElementsAre("request B"));

  // The time-outs must still be watched after a step of the level.
  Wait(10);
  EXPECT_EQ(Unit("B").status(), AdStatus::Timeout);
  EXPECT_THAT(net.Take("request"), ElementsAre("request C", "request D"));
  // Two requests run at a time here, so D_last had to wait until this failure freed a place.
  Fail("C");
  EXPECT_THAT(net.Take("request"), ElementsAre("request D_last"));

  Load("D");
  // B answers long after its time-out, and after D, but the ad still counts and its higher level
  // puts it first.
  Load("B");
  EXPECT_TRUE(AdsManager::ShowInterstitial(true));
  EXPECT_THAT(net.Take("show"), ElementsAre("show B"));
  EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdType::Interstitial), "B");
}

TEST_F(Waterfall, AReadyAdSparesTheEntriesBelowIt) {
  Begin(Rules("Interstitial", {Entry("A", 1), Entry("B")}));
  Load("A");
  Wait(60);
  EXPECT_THAT(net.Take("request"), ElementsAre("request A"));
  // This mode asks for the lower levels too, although the ready A would otherwise keep B unasked.
  AdsSettings::SetForcePrepareAllNetworksMode(true);
  Step(2);
  EXPECT_THAT(net.Take("request"), ElementsAre("request B"));
}

TEST_F(Waterfall, ThePaceSetsHowManyAreAskedAndHowSoonAgain) {
  // Pairs a loading mode with the entries it asks for at once and the seconds before a failed one
  // is asked again. Mode 0 asks for three and retries after 15 seconds, mode 4 asks for one and
  // waits 50. In mode 2 rewarded ads wait one and a half times as long as interstitials: 37.5
  // seconds against 25.
  const struct {
    int mode;
    const char* list;
    Calls requests;
    double interval;
  } cases[] = {{0, "Interstitial", {"request A", "request A_2", "request A_4"}, 15},
               {2, "Interstitial", {"request A", "request A_2"}, 25},
               {2, "Rewarded", {"request A", "request A_2"}, 37.5},
               {4, "Interstitial", {"request A"}, 50}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.interval);
    Relaunch();
    net.Take();
    Begin(Rules(each.list, {Entry("A"), Entry("A_2"), Entry("A_3"), Entry("A_4")}).Set("loadingMode", each.mode));
    EXPECT_THAT(net.Take("request"), testing::UnorderedElementsAreArray(each.requests));
    Fail("A");
    // Looks at both sides of the interval: for 15 seconds the unit is still in error at 14.8 and
    // loading again by 17.2.
    Wait(each.interval - 0.2);
    EXPECT_EQ(Unit("A").status(), AdStatus::Error);
    Wait(2.4);
    EXPECT_EQ(Unit("A").status(), AdStatus::Loading);
  }
}

TEST_F(Waterfall, AnExclusiveNetworkServesOneEntryAtATime) {
  for (const int mode : {2, 3}) {
    Relaunch();
    Begin(Rules("Interstitial", {Entry("A").Set("load_mode", mode), Entry("A_2").Set("load_mode", mode)}));
    EXPECT_EQ(Unit("A_2").GetError(), "Another is already processed");
    Load("A");
    // Otherwise the ready A could be reason enough not to load A_2, and the load modes would not
    // show their difference.
    AdsSettings::SetForcePrepareAllNetworksMode(true);
    // Mode 2 is exclusive only while a request is running, so A_2 may load once A is ready. Mode 3
    // holds it back until the ad of A is gone.
    EXPECT_EQ(Unit("A_2").IsLoading(), mode == 2);
    Fail("A");
    EXPECT_TRUE(Unit("A_2").IsLoading());
  }
}

TEST_F(Waterfall, ATroubledNetworkKeepsItsTroubleToItself) {
  SetRemoteSetting("blacklist_ads", "Banned,D_banned");
  // Each call breaks another stage, to show that an exception reaches the status of its own entry
  // and stops no other.
  for (const char* call : {"prepare A", "start B", "prepare C_unmade", "make C_unmade", "request C_broken"})
    net.on[call] = net.Throw;
  // A refusal in words, unlike an exception, leaves the unit Idle and not in Error.
  net.on["request C"] = [] { return "Not today"; };
  Begin(Rules("Interstitial",
              {Entry("Unheard"), Entry("Banned"), Entry("Bare").Set("settings", {}), Entry("A"), Entry("B"), Entry("C"),
               Entry("C_unmade"), Entry("C_broken"), Entry("D"), Entry("D_banned")}));
  Step(3);

  Calls states;
  for (const IAdStatus* unit : AdsManager::GetAdStatus(AdType::Interstitial)) {
    states.push_back(unit ? Daxo::Utils::NameOf(unit->status()) + " " + unit->GetError() : "none");
  }
  // The stage of the trouble decides the status: a throw from prepare A or start B leaves Pending,
  // one while the unit is made gives NotSupportedType, and one from the request gives Error. D
  // loads in spite of the failures before it and of its own banned sibling.
  EXPECT_THAT(states, ElementsAre("Pending mediation SDK not found", "Pending in black list Remote Setting",
                                  "Pending Not ready and have settings is Null", "Pending broken", "Pending broken",
                                  "Idle Not today", "NotSupportedType broken", "Error broken", "Loading ",
                                  "InitFailed in black list Remote Setting"));
}

TEST_F(Waterfall, ANetworkThatStartsLateIsPassedOverAndThenUsed) {
  net.on["start A"] = net.Nothing;
  const Json rules = Rules("Interstitial", {Entry("A", 1), Entry("B")});
  Begin(rules);
  // Networks start one after another: B is not even started while A is silent. By 6.3 seconds A
  // has been given up and B is in use.
  Wait(4.8);
  EXPECT_THAT(net.Take("start"), ElementsAre("start A"));
  Wait(1.5);
  EXPECT_EQ(journal.Count("error", "Initialization\t[A] canceld by time out"), 1);
  EXPECT_THAT(net.Take("request"), ElementsAre("request B"));

  Load("B");
  ChangeRules(rules);
  Wait(5);
  // Reports from a second thread, as an SDK may do; the steps on the test's thread then have to
  // pick it up.
  std::thread sdk([listener = net.listeners["A"]] { listener->OnInitializeDone(); });
  Step(20);
  sdk.join();
  Step(2);
  // The rules were applied twice, yet A is neither started nor prepared again, and its unit is
  // made once.
  EXPECT_THAT(net.Take(), ElementsAre("make A", "dispose A", "request A"));
}

TEST_F(Waterfall, NothingIsLoadedOrShownOfflineOrSwitchedOff) {
  net.on["start B"] = net.Nothing;
  Begin(Rules("Interstitial", {Entry("A"), Entry("B")}));
  Load("A");
  Device::Facts().reachability = Reachability::None;
  // A loaded ad is not enough: without a connection it must not be shown.
  EXPECT_FALSE(AdsManager::ShowInterstitial(true));
  net.Take();
  Fail("A", 0);
  Wait(2);
  EXPECT_THAT(net.Take(), IsEmpty());
  Device::Facts().reachability = Reachability::Wifi;
  Wait(1.1);
  EXPECT_THAT(net.Take("request"), ElementsAre("request A"));

  SetRemoteSetting("use_ad_interstitial", false);
  // B finishes its start while interstitials are switched off, so it must not be asked until they
  // are back on.
  net.listeners["B"]->OnInitializeDone();
  Fail("A", 0);
  Wait(10);
  EXPECT_THAT(net.Take(), ElementsAre("dispose A"));
  SetRemoteSetting("use_ad_interstitial", true);
  Step(2);
  EXPECT_THAT(net.Take("request"), ElementsAre("request A", "request B"));
}

TEST_F(Waterfall, NewRulesKeepWhatStillAppliesAndDisposeTheRest) {
  Begin(Rules("Interstitial", {Entry("A"), Entry("B")}));
  Load("A");
  net.Take();
  // The report is still queued when its unit changes hands.
  Unit("B").OnAdLoaded();
  ChangeRules(Rules("Interstitial", {Entry("B"), Entry("C")}));
  // A is no longer in the rules, so its failure must not lead to a new request. B is neither
  // prepared nor made again, which shows that its unit was carried over.
  Fail("A", 0);
  EXPECT_THAT(net.Take(), ElementsAre("prepare C", "dispose A"));
  EXPECT_TRUE(AdsManager::ShowInterstitial(true));
  EXPECT_THAT(net.Take(), ElementsAre("show B"));
}

TEST_F(Waterfall, ATesterCanSwitchAUnitOffAndOn) {
  Begin(Rules("Interstitial", {Entry("A"), Entry("Unheard")}));
  Load("A");
  std::vector<AdStatus> seen;
  AdsManager::OnStatusChanged() += [&](IAdStatus& unit) { seen.push_back(unit.status()); };
  // This entry has no working network. Toggling it raises no status change, so the two changes
  // seen at the end come from A.
  AdsManager::GetAdStatus(AdType::Interstitial)[1]->ToggleIgnoreMode();
  Unit("A").ToggleIgnoreMode();
  Wait(60);
  EXPECT_FALSE(AdsManager::IsInterstitialReady());
  Unit("A").ToggleIgnoreMode();
  // The loaded ad survives being switched off: it is ready at once, without another load.
  EXPECT_TRUE(AdsManager::IsInterstitialReady());
  EXPECT_THAT(seen, ElementsAre(AdStatus::Skiped, AdStatus::Idle));
}

}  // namespace
