/*
 * Tests the strip of promoted games from the server's reply to the links that its taps open.
 * ServeApps sets the list to reply with, and LaunchAfter starts the game again some days later and
 * waits for the downloads. The tests then read the outcome through ReadyApps, Turns and
 * PlacesShown, or from the journal of requests, links and errors. Replies and device settings have
 * to be in place before the launch that is to see them.
 */
#include "framework/core/dialogs/warning_panel.h"
#include "game/glue/promo_linker.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/web/web_request.h"
#include "play/play_test.h"
#include "promo/promo_set/promo_module.h"
#include "support/promo_server.h"

namespace {

using namespace PromoPlugin;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
constexpr auto kScript = PromoServer::Script::PromoSet;

class PromoStrip : public PlayTest {
 protected:
  PromoStrip() {
    server.DeployTo(*this);
    server.Answer("/icon", {Picture::Named("common/app_icon").EncodePng()});
  }

  Json App(const std::string& name, double weight = 1, const std::string& icon = "/icon") const {
    return Json::Object({{"app_bundle", name},
                         {"app_alias", "store." + name},
                         {"app_name", "Game " + name},
                         {"app_weight", weight},
                         {"icon_url", server.Address() + icon}});
  }

  void ServeApps(std::vector<Json> apps) {
    server.Serve(kScript, {Json::Object({{"promo_set", Json::Array(std::move(apps))}, {"pub", "Makers"}}).Write()});
  }

  void LaunchAfter(double days) {
    Relaunch();
    // The days pass before Launch, so a fetch that has fallen due is made by the new run.
    PassDays(days);
    Launch();
    Await("the downloads", [] { return !Web::HasRequestsUnderWay(); });
    Step(3);
  }

  static std::vector<std::string> ReadyApps() {
    std::vector<std::string> names;
    for (const PackageData& app : PromoModule::GetPromoItems(99)) names.push_back(app.app_bundle);
    return names;
  }

  std::map<std::string, int> Turns() const {
    const auto& strip = *Get("PromoStrip").GetBelow<PromoUI>();
    std::map<std::string, int> turns;
    // An app stands in the order once for each of its turns, so counting its places gives the
    // turns.
    for (int i = 0; i < strip.OrderLength(); ++i) ++turns[strip.ItemAt(i).app_bundle];
    return turns;
  }

  // The cell whose icon is nearest to the middle of the window.
  PromoButton& Showing() const {
    // Distance is measured by height alone, because the strip rolls up and down. The strip must
    // have at least one cell.
    const float middle = PixelOf(Get("Sign/Window")).y;
    const auto cells = Get("PromoStrip").AllBelow<PromoButton>();
    return **std::ranges::min_element(cells, {},
                                      [&](auto* cell) { return std::abs(PixelOf(cell->GetNode()).y - middle); });
  }

  std::vector<int> PlacesShown(std::size_t count) {
    std::vector<int> places;
    Await("the strip to roll", [&] {
      // A place is noted when it differs from the last one noted, and the one on show at the start
      // counts too, so six places make five steps.
      if (places.empty() || places.back() != Showing().GetIndex()) places.push_back(Showing().GetIndex());
      return places.size() == count;
    });
    return places;
  }

  PromoServer server;
};

TEST_F(PromoStrip, WithoutAServerThereIsNoFrameAndNoRequest) {
  SetDeployment("promo_server", "");
  LaunchAfter(0);
  EXPECT_EQ(FindActive("PromoStrip/Sign"), nullptr);
  EXPECT_EQ(journal.Count("http"), 0);
}

TEST_F(PromoStrip, ShowsWhatIsWorthPromotingAndOpensTheStore) {
  SetDevice("installed_apps", Json::Array({"installed"}));
  server.Answer("/small", {Picture::Blank(99, 99, kWhite).EncodePng()});
  server.Answer("/junk", {"not a picture"});
  // Each app but the last has one reason to be left out: the game's own bundle, already installed,
  // no weight, an icon of 99 by 99, an icon that is not a picture, and an icon without a reply.
  ServeApps({App("com.zorbu.garage"), App("installed"), App("weightless", 0), App("small", 1, "/small"),
             App("junk", 1, "/junk"), App("lost", 1, "/lost"), App("good")});
  LaunchAfter(0);

  ASSERT_EQ(server.RequestsFor(kScript).size(), 1u);
  EXPECT_THAT(server.RequestsFor(kScript)[0].target,
              testing::StartsWith("/Scr/getpromosetjson.php?bundle=com.zorbu.garage&platform=0&locale=English&hash="));
  EXPECT_EQ(server.RefusedHashes(), 0);
  EXPECT_THAT(ReadyApps(), ElementsAre("good"));

  Tap("Sign/Window");
  Tap("MoreGames");
  EXPECT_THAT(journal.Texts("url"),
              ElementsAre("market://details?id=store.good&referrer=utm_source%3DPromoBox%26utm_medium%3Ddaxo_referral"
                          "%26utm_campaign%3Dcom.zorbu.garage",
                          "market://search?q=pub:Makers"));
  EXPECT_EQ(journal.Count("analytics", "Promo MainMenu:good;Platform:Android"), 1);
}

TEST_F(PromoStrip, HeavierAppsGetMoreTurnsAndWeightlessOnesTwo) {
  std::vector<Json> apps = {App("top", 10), App("half", 5)};
  for (int i = 0; i < 8; ++i) apps.push_back(App(std::to_string(i)));
  ServeApps(apps);
  LaunchAfter(0);
  EXPECT_EQ(Turns()["top"], 4);
  EXPECT_EQ(Turns()["half"], 3);
  EXPECT_EQ(Turns()["7"], 2);

  SetDevice("platform", "IOS");
  SetResource("IdentifierIOS.json", R"({"bundle": "com.zorbu.garage", "id": "1234"})");
  // What the module keeps on disk is removed and two days pass, so the new list is fetched and no
  // app of the first one gets into the exact map below.
  Files::DeleteFolder(PromoModule::GetExternalPath());
  ServeApps({App("a", 0), App("b", 0)});
  LaunchAfter(2);
  EXPECT_EQ(Turns(), (std::map<std::string, int>{{"a", 2}, {"b", 2}}));
}

TEST_F(PromoStrip, RollsThroughItsOrderAndASwipeDownTurnsItRound) {
  ServeApps({App("a"), App("b")});
  LaunchAfter(0);
  const auto steps = [this] {
    std::set<int> seen;
    const std::vector<int> places = PlacesShown(6);
    // Two apps with two turns each make four places. Adding 4 before the remainder keeps it from
    // going negative: on from 3 to 0 gives (0 - 3 + 4) % 4 = 1, and back from 2 to 1 gives 3.
    for (std::size_t i = 1; i < places.size(); ++i) seen.insert((places[i] - places[i - 1] + 4) % 4);
    return seen;
  };
  EXPECT_THAT(steps(), ElementsAre(1));

  const Vec2 window = PixelOf(Get("Sign/Window"));
  Drag(window, window + Vec2{0, 60}, 2);
  EXPECT_THAT(steps(), ElementsAre(3));
  EXPECT_EQ(journal.Count("url"), 0);
}

TEST_F(PromoStrip, ALateIconDoesNotBringBackACoveredStrip) {
  ServeApps({App("a")});
  LaunchAfter(0);
  Daxo::WarningPanel::Show("covering", false);
  ServeApps({App("a"), App("b")});
  PromoModule::LoadPromoSet("", -1, true);
  // The check below means something only once the new icon has arrived, as its arrival is what
  // might bring the strip back.
  Await("the second icon", [] { return ReadyApps().size() == 2; });
  EXPECT_EQ(FindActive("PromoStrip/Sign"), nullptr);
  Daxo::WarningPanel::Hide();
  AwaitNode("PromoStrip/Sign");
}

TEST_F(PromoStrip, AsksOnceADayAndKeepsItsSetThroughBadReplies) {
  ServeApps({App("a"), App("b")});
  LaunchAfter(0);
  const std::string nextFetch = Prefs::GetText("LastPromoUpd");
  // From here on no icon can be fetched, so apps that are still ready must come from what the
  // first launch stored.
  server.Answer("/icon", {.status = 404});
  LaunchAfter(0.9);
  EXPECT_EQ(server.RequestsFor(kScript).size(), 1u);

  for (const char* reply : {"{\"promo_set\": [{", "{\"promo_set\": [{\"app_weight\": \"x\"}]}", "[]", ""}) {
    server.Serve(kScript, {reply});
    LaunchAfter(2);
    EXPECT_THAT(ReadyApps(), UnorderedElementsAre("a", "b")) << reply;
    EXPECT_EQ(Prefs::GetText("LastPromoUpd"), nextFetch);
  }
  EXPECT_EQ(journal.Count("error", "PromoModule: ParsePromoSet failed:"), 3);

  server.Serve(kScript, {.status = 500});
  LaunchAfter(0);
  Wait(60);
  // One request came from the first launch, one from each of the four bad replies, and five from
  // the last launch and the minute after it, ten in all. The last launch asks although no day has
  // passed, because a bad reply leaves LastPromoUpd where it was.
  EXPECT_EQ(server.RequestsFor(kScript).size(), 1u + 4 + 5);
  journal.Take();
}

}  // namespace
