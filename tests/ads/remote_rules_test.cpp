/*
 * Checks how the mediation fetches its rules from a server, caches them and falls back when that
 * fails. The fixture points the app at a local PromoServer, and each Launch starts the app anew
 * with shipped rules of its own. The name in the ad order then tells which rules won. The server
 * lives as long as the test, so its request count runs on across launches, while the journal
 * starts afresh with each Launch.
 */
#include "ads/mediation_test.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/web/encoding.h"
#include "platform/web/web_request.h"
#include "support/promo_server.h"

namespace {

using namespace Daxo::ADS;
using testing::ElementsAre;
using testing::IsEmpty;
constexpr auto kScript = PromoServer::Script::MediationRules;
// In days, the unit of PassDays.
constexpr double kHour = 1.0 / 24;

// The shipped rules name the network A, and the server's B.
class RemoteRules : public MediationTest {
 protected:
  RemoteRules() {
    server.DeployTo(*this);
    // The string is declared below but already built, as all members are initialised before this
    // body runs.
    server.Serve(kScript, {served});
  }

  void Launch(double daysLater = 0) {
    Relaunch();
    PassDays(daysLater);
    // Emptied before Begin, so that later counts cover this launch alone.
    journal.Take();
    Begin(Rules("Interstitial", {Entry("A")}));
  }

  static Calls InForce() {
    Calls identifiers;
    for (const IMediationInfo* entry : AdsManager::GetAdOrder(AdType::Interstitial))
      identifiers.push_back(entry->identifier());
    return identifiers;
  }

  // A missing cache reads as an empty string.
  static std::string Cached() { return Files::TryRead(Folders::Cache() + "/AdsRemoteOrder").value_or(""); }
  std::size_t Asked() const { return server.RequestsFor(kScript).size(); }

  PromoServer server;
  const std::string served = Rules("Interstitial", {Entry("B")}).Set("Location", "Oslo").Write();
};

TEST_F(RemoteRules, AreAskedForOnceAnHourAndCachedTrimmed) {
  SetDeployment("app_id", "my game");
  SetDevice("language", "Russian");
  // The white space around the rules must be gone from the cache, which is compared with the bare
  // text below.
  server.Serve(kScript, {"\n " + served + "\r\n"});
  Launch();
  ASSERT_EQ(Asked(), 1u);
  // The query carries the bundle encoded, with a plus for the space, while the hash is taken over
  // the plain name.
  EXPECT_EQ(server.RequestsFor(kScript)[0].target, "/Scr/getmediationrules.php?platform=0&bundle=my+game&hash=" +
                                                       Web::Md5("my game0rules-of-test") + "&lang=Russian");
  EXPECT_EQ(Cached(), served);
  EXPECT_EQ(journal.Count("analytics", "Daxo_AdEvent locality:Oslo"), 1);

  Launch(0.9 * kHour);
  EXPECT_THAT(InForce(), ElementsAre("B"));
  EXPECT_EQ(Asked(), 1u);
  // Now 1.1 hours after the only request. Had the launch at 0.9 hours restarted the hour, no
  // second request would come here.
  Launch(0.2 * kHour);
  EXPECT_EQ(Asked(), 2u);
  EXPECT_THAT(journal.Errors(), IsEmpty());
}

TEST_F(RemoteRules, ABadReplyLeavesTheLastGoodRulesAndTheirCache) {
  // Puts good rules into force and into the cache, which each bad reply below must leave alone.
  Launch();
  // The good text comes first with a failed status and then cut short. After that come bodies that
  // are no rules: blank, not JSON, nested a million levels deep, or with providers that are
  // absent, empty or of the wrong type.
  const LoopbackServer::Reply replies[] = {{served, 500},
                                           {served, 200, LoopbackServer::Delivery::CutOff},
                                           {" \n"},
                                           {"<html>"},
                                           {"[]"},
                                           {std::string(1 << 20, '[')},
                                           {R"({"interstitial_delay": 1})"},
                                           {R"({"providers": null})"},
                                           {R"({"providers": 3})"},
                                           {R"({"providers": [7]})"},
                                           {R"({"providers": [{"lvl": "high"}]})"},
                                           {R"({"providers": [], "interstitial_delay": 1, "loadingMode": {}})"}};
  for (const auto& reply : replies) {
    // Shortened because one of the bodies is a megabyte long.
    SCOPED_TRACE(reply.body.substr(0, 70));
    server.Serve(kScript, reply);
    // A day later the hour is over, so the reply is really asked for.
    Launch(1);
    EXPECT_THAT(InForce(), ElementsAre("B"));
    EXPECT_EQ(Cached(), served);
    // Some of the replies set this interval to 1. It stays at 30, so a rejected reply is not
    // applied even in part.
    EXPECT_EQ(AdsSettings::GetInterstitialInterval(), 30);
  }
  const std::size_t asked = Asked();
  // Longer than the pause of about 300 seconds after which the next test sees a retry. With cached
  // rules in force no retry comes.
  Wait(310);
  EXPECT_EQ(Asked(), asked);
}

TEST_F(RemoteRules, WithoutACacheTheShippedOnesServeUntilARetrySucceeds) {
  SetRemoteSetting("delay_ad_rewarded", 45);
  // Lacks providers, so it is rejected as a whole; the flag in it must not take effect either, as
  // checked below.
  server.Serve(kScript, {R"({"children_tagged": 0})"});
  Launch();
  EXPECT_THAT(InForce(), ElementsAre("A"));

  server.Serve(kScript, {Json::Parse(served).Set("rewarded_video_delay", 5).Write()});
  // No request comes within 298 seconds, and the retry follows soon after.
  Wait(298);
  EXPECT_EQ(Asked(), 1u);
  ASSERT_TRUE(WaitUntil([] { return InForce() == Calls{"B"}; }));
  EXPECT_TRUE(AdsSettings::Content::IsTaggedForChildren());
  AdsSettings::SetRewardedVideoInterval(10);
  // The remote setting of 45 beats both the 5 in the rules and the 10 set just above.
  EXPECT_EQ(AdsSettings::GetRewardedVideoInterval(), 45);
}

TEST_F(RemoteRules, OddButReadableOnesAreUsedAsFarAsTheyGo) {
  // The numbers are positions in providers, counted from 0. Position 0 is null, and -1 and 99 lie
  // outside, so these are skipped; 1, 2, 3, 2 give Unheard, B, C and B again.
  server.Serve(kScript, {R"({"Interstitial": [-1, 0, 1, 2, 3, 2, 99], "interstitial_delay": 1e30, "providers": [null,
      {"net": "Unheard", "settings": "", "lvl": -2147483648}, {"net": "B", "settings": ""}, {"net": "C"}]})"});
  Launch();
  EXPECT_THAT(InForce(), ElementsAre("Unheard", "B", "C", "B"));
  Load("B");
  // The huge delay has not passed, yet ShowInterstitial(true) shows the ad all the same.
  EXPECT_FALSE(AdsManager::IsInterDelayPassed());
  EXPECT_TRUE(AdsManager::ShowInterstitial(true));
  EXPECT_THAT(journal.Errors(), IsEmpty());
}

TEST_F(RemoteRules, WaitForConsentAndThenForTheNetwork) {
  SetSetting("AdsSettingsAndroid", "ask_consent", 2);
  Boot();
  Wait(5);
  EXPECT_EQ(Asked(), 0u);

  // The network goes before consent is given, so that consent alone cannot set off a request.
  Device::Facts().reachability = Reachability::None;
  AdsSettings::SetConsent(true);
  Wait(5);
  EXPECT_EQ(journal.Count("http", "getmediationrules"), 0);
  EXPECT_THAT(InForce(), IsEmpty());

  Device::Facts().reachability = Reachability::Mobile;
  AwaitRules();
  EXPECT_THAT(InForce(), ElementsAre("B"));
  EXPECT_TRUE(AdsSettings::GetConsent());
}

TEST_F(RemoteRules, ASilentServerHoldsUpNobody) {
  server.Serve(kScript, {served, 200, LoopbackServer::Delivery::Held});
  Boot();
  ASSERT_TRUE(WaitUntil([this] { return Asked() == 1; }));
  AdsManager::OnInterstitialClosed() += [this] { ++closes; };
  // Nothing can be shown yet, but the closed event still comes once, so a game waiting for it can
  // go on.
  EXPECT_FALSE(AdsManager::ShowInterstitial(true));
  Step();
  EXPECT_EQ(closes, 1);
  server.Release();
  AwaitRules();
  EXPECT_THAT(InForce(), ElementsAre("B"));
}

TEST_F(RemoteRules, ComeOnlyFromAServerWhoseCertificateIsTrusted) {
  PromoServer secure(LoopbackServer::Scheme::Https);
  secure.DeployTo(*this);
  secure.Serve(kScript, {served});
  Launch();
  EXPECT_THAT(InForce(), ElementsAre("A"));
  EXPECT_EQ(journal.Count("error", "certificate"), 1);
  // The connection fails over the certificate before any request is sent.
  EXPECT_THAT(secure.Requests(), IsEmpty());

  Web::TrustOnly(secure.CertificateFile());
  // The limit of 330 seconds leaves room for the retry after about 300.
  EXPECT_TRUE(WaitUntil([] { return InForce() == Calls{"B"}; }, 330));
}

}  // namespace
