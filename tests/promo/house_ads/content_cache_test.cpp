/*
 * Checks the store of house ads: which app it offers, which files it keeps on disk and what it
 * tells those who wait for a download. The tests ask for apps through Find, start downloads with a
 * Listener that writes down the answers, and compare these with the folder's contents and the
 * requests made. A loopback server stands in for the network, so replies can be missing, cut off
 * or held back. Relaunch and PassDays show what outlasts a run and a day.
 */
#include <gmock/gmock.h>

#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "promo/house_ads/cache/target_ad_manager.h"
#include "support/harness.h"
#include "support/loopback_server.h"

namespace Daxo::ADS::TargetAd {
namespace {

// Each answer ends in a semicolon, as in "image 1;video -1;", so a test can compare both the order
// and the number of calls.
struct Listener final : IContentObserver {
  void OnImageStateChanged(int state) override { news += fmt::format("image {};", state); }
  void OnVideoStateChanged(int state) override { news += fmt::format("video {};", state); }
  void OnIconLoaded(bool success) override { news += fmt::format("icon {};", success); }
  std::string news;
};

// The two files of an app, which the server and the folder name differently.
struct FileKind {
  // Pointers to members let one loop run the same steps on the picture and on the video.
  AdContent content;
  void (CachedApp::*download)(IContentObserver&);
  int CachedApp::*state;
  std::string served;
  std::string stored;
  std::string told;
};
const FileKind kFileKinds[] = {
    {AdContent::Static, &CachedApp::DownloadImage, &CachedApp::imageCached, ".jpg", ".texture", "image"},
    {AdContent::Rewarded, &CachedApp::DownloadVideo, &CachedApp::videoCached, ".mp4", ".mp4", "video"}};

class ContentCacheTest : public testing::Test, public Harness {
 protected:
  // `server` is declared further down but is already built when this body runs, so its address is
  // known.
  ContentCacheTest() { SetDeployment("data_server", server.Address()); }

  // Null when no app may be shown; the tests then read the reason from `message`.
  CachedApp* Find(const std::string& alias, AdContent content = AdContent::Banner, const std::string& suffix = "") {
    return TargetAdManager::FindCache(alias, suffix, content, message);
  }
  static std::string File(const std::string& name) { return Folders::Cache() + "/daxotargetadcache/" + name; }
  static std::string Served(const std::string& name) { return "/DaxoData/HomeVideoAd/" + name; }
  std::string Fetch(CachedApp& app, const FileKind& kind) {
    Listener listener;
    (app.*kind.download)(listener);
    // A wait that runs out gives "nothing", which matches no real answer and so fails the
    // comparison.
    return WaitUntil([&] { return !listener.news.empty(); }) ? listener.news : "nothing";
  }

  LoopbackServer server;
  std::string message;
};

TEST_F(ContentCacheTest, CountersLastForADayAndFilesBeyondIt) {
  Files::Write(File("fish.texture"), "picture");
  Files::Write(File("crab.texture"), "picture");
  // One banner shown uses up the day's share for banners, but the same app can still be had as a
  // rewarded ad.
  Find("fish")->hitsBanner = 1;
  Find("crab");
  Step(2);
  Relaunch();
  EXPECT_FALSE(Find("fish"));
  EXPECT_EQ(message, "Already been shown");
  EXPECT_TRUE(Find("fish", AdContent::Rewarded));

  PassDays(1);
  SetDevice("installed_apps", Json::Array({"crab"}));
  Relaunch();
  // On the new day "any" finds nothing, though the fish's picture is still on disk; asking for the
  // app by name brings it back with its file ready.
  EXPECT_FALSE(Find("any"));
  ASSERT_TRUE(Find("fish"));
  EXPECT_EQ(Find("fish")->imageCached, FileState::kReady);
  EXPECT_FALSE(Find("crab"));
  EXPECT_EQ(message, "Application already installed");
  // Asking for an app that is installed on the device also removes its picture.
  EXPECT_FALSE(Files::Exists(File("crab.texture")));
}

TEST_F(ContentCacheTest, RotationStartsOverAfterPassingThreeApps) {
  for (const char* alias : {"a", "b", "c", "d"}) TargetAdManager::PrepareCache(alias, "", AdContent::Banner);
  TargetAdManager::PrepareCache("v", "", AdContent::Interstitial);
  std::string order;
  for (int i = 0; i < 5; ++i) order += Find("any")->alias;
  // The fourth app, "d", is never reached: after three the choice goes back to the first. The
  // formats are kept apart, so "v" turns up only as an interstitial.
  EXPECT_EQ(order, "abcab");
  EXPECT_EQ(Find("any", AdContent::Interstitial)->alias, "v");
  EXPECT_FALSE(Find("any", AdContent::Rewarded));
}

TEST_F(ContentCacheTest, TrimmingSparesTheTwoNewestAppsAndThoseInUse) {
  for (const std::string alias : {"a", "b", "c", "d", "e"}) {
    Files::Write(File(alias + ".texture"), "picture");
    // The order of these calls makes "d" and "e" the newest. "b" is spared because its download
    // was asked for, so only "a" and "c" go.
    Find(alias);
  }
  Listener user;
  Find("b")->DownloadImage(user);
  TargetAdManager::contentData().RemoveNotUsedCache();
  EXPECT_THAT(Files::List(File("")), testing::ElementsAre("b.texture", "d.texture", "e.texture"));
  EXPECT_FALSE(Find("a"));
}

// An interstitial stored "day+0" as "day", and the next day the app "day" found that file. Dropping the idle one of
// the two keeps the file that the other plays; a file that only dropped apps share still goes.
TEST_F(ContentCacheTest, TrimmingKeepsAFileThatAKeptAppShares) {
  // The fish and the crab come last and so are the two newest, which leaves both pairs open to
  // trimming. Nobody uses either "pair", so their shared files go; one "day" is in use, so its
  // files stay.
  const std::pair<std::string, std::string> apps[] = {{"pair", "+0"}, {"pair", ""}, {"day", "+0"},
                                                      {"day", ""},    {"fish", ""}, {"crab", ""}};
  for (const auto& [alias, suffix] : apps) {
    for (const FileKind& kind : kFileKinds) Files::Write(File(alias + kind.stored), "creative");
    Find(alias, AdContent::Rewarded, suffix);
  }
  Step(2);
  PassDays(1);
  Relaunch();
  // Asking in the same order again keeps the fish and the crab the newest on the new day.
  for (const auto& [alias, suffix] : apps) ASSERT_EQ(Find(alias, AdContent::Rewarded, suffix)->videoCached, 1);
  CachedApp* variant = Find("day", AdContent::Rewarded, "+0");
  Listener player;
  variant->DownloadVideo(player);
  TargetAdManager::contentData().RemoveNotUsedCache();
  EXPECT_THAT(Files::List(File("")),
              testing::ElementsAre("crab.mp4", "crab.texture", "day.mp4", "day.texture", "fish.mp4", "fish.texture"));
  EXPECT_FALSE(Find("day", AdContent::Rewarded));
  // Both files are still answered as ready, and no request is made for them.
  for (const FileKind& kind : kFileKinds) EXPECT_EQ(Fetch(*variant, kind), kind.told + " 1;");
  EXPECT_EQ(journal.Count("http"), 0);
}

TEST_F(ContentCacheTest, ACorruptRecordGivesAnEmptyOne) {
  // The record breaks off in the middle of its list. The error is reported once, and apps can be
  // had as if nothing had been stored.
  Files::Write(Folders::Cache() + "/DaxoTargetAdCacheData", "{\"data\": [{");
  EXPECT_TRUE(Find("fish"));
  EXPECT_EQ(journal.Count("error", "Load local data"), 1);
}

TEST_F(ContentCacheTest, NoPathLeavesTheContentFolder) {
  const std::string victim = Folders::Cache() + "/victim.texture";
  Files::Write(victim, "precious");
  // Joined to the content folder, both names would lead to the victim: "../victim" goes up one
  // level, and "a/../../victim" enters "a", then goes up two.
  for (const auto& [alias, suffix] : {std::pair{"../victim", ""}, {"a", "/../../victim"}}) {
    Listener listener;
    CachedApp* app = Find(alias, AdContent::Banner, suffix);
    app->DownloadImage(listener);
    app->MarkInstaledLike();
    // The refusal comes at once, without waiting and without a request.
    EXPECT_EQ(listener.news, "image -1;");
  }
  EXPECT_TRUE(Files::Exists(victim));
  EXPECT_EQ(journal.Count("http"), 0);
}

TEST_F(ContentCacheTest, OneDownloadServesAllAndOnlyAWholeFileIsKept) {
  struct Case {
    std::string alias;
    LoopbackServer::Reply reply;
    std::string news;
    int state;
  };
  // A whole file gives state 1, and a 404 settles the matter at -1. A server error or a cut
  // connection is told as 2 but leaves the state at 0, the same as before any download.
  const Case cases[] = {{"whole", {"movie"}, "video 1;", 1},
                        {"missing", {"no", 404}, "video -1;", -1},
                        {"broken", {"no", 500}, "video 2;", 0},
                        {"dropped", {"movie", 200, LoopbackServer::Delivery::CutOff}, "video 2;", 0}};
  for (const Case& each : cases) {
    server.Answer("*", each.reply);
    CachedApp* app = Find(each.alias, AdContent::Rewarded, "+0");
    Listener first, second;
    app->DownloadVideo(first);
    app->DownloadVideo(second);
    ASSERT_TRUE(WaitUntil([&] { return !first.news.empty(); }));
    // Only the first listener is waited for: the second must have its answer by the same moment,
    // from the same single request.
    EXPECT_EQ(second.news, each.news);
    EXPECT_EQ(app->videoCached, each.state);
    EXPECT_EQ(journal.Count("http", "/DaxoData/HomeVideoAd/" + each.alias + "+0.mp4"), 1);
  }
  // The request carries the "+0", but the file is stored without it.
  EXPECT_THAT(Files::List(File("")), testing::ElementsAre("whole.mp4"));
}

// "+0" and no suffix both name the default creative, so the two apps keep it in one file.
TEST_F(ContentCacheTest, AFailedDownloadLeavesTheFileThatAnotherAppWrote) {
  CachedApp* variant = Find("shared", AdContent::Rewarded, "+0");
  CachedApp* plain = Find("shared", AdContent::Rewarded);
  Listener wrote, refused;
  for (const FileKind& kind : kFileKinds) {
    server.Answer(Served("shared+0" + kind.served), {"creative"});
    // Held until the other app's files are written, so that the refusals come last, when there is
    // something to lose.
    server.Answer(Served("shared" + kind.served), {"", 404, LoopbackServer::Delivery::Held});
    (variant->*kind.download)(wrote);
    (plain->*kind.download)(refused);
  }
  // Two answers each: one for the picture and one for the video.
  const auto toldOfBoth = [](const Listener& listener) { return std::ranges::count(listener.news, ';') == 2; };
  ASSERT_TRUE(WaitUntil([&] { return toldOfBoth(wrote); }));
  server.Release();
  ASSERT_TRUE(WaitUntil([&] { return toldOfBoth(refused); }));
  for (const FileKind& kind : kFileKinds) {
    EXPECT_THAT(refused.news, testing::HasSubstr(kind.told + " -1;"));
    EXPECT_EQ(Files::TryRead(File("shared" + kind.stored)), "creative");
  }
}

TEST_F(ContentCacheTest, AFileGoneFromTheFolderIsFetchedAgain) {
  server.Answer("*", {"fresh"});
  for (const FileKind& kind : kFileKinds) {
    const std::string file = File("fish" + kind.stored);
    Files::Write(file, "kept");
    CachedApp* app = Find("fish", kind.content);
    ASSERT_EQ(app->*kind.state, FileState::kReady);
    // Gone once the ad has its app, then before the app is chosen.
    for (int fetches = 1; fetches <= 2; ++fetches) {
      Files::Delete(file);
      // In the first round the app was found while the file was there, so its state still says
      // ready and the download itself must notice the loss. In the second, the choice of the app
      // comes after the loss.
      if (fetches == 2) app = Find("fish", kind.content);
      ASSERT_TRUE(app);
      EXPECT_EQ(Fetch(*app, kind), kind.told + " 1;");
      EXPECT_EQ(Files::TryRead(file), "fresh");
      EXPECT_EQ(journal.Count("http", Served("fish" + kind.served)), fetches);
    }
  }
}

TEST_F(ContentCacheTest, AFailedInfoRequestIsRepeatedButAKnownNameWithoutIconIsAnswered) {
  SetDeployment("promo_server", server.Address());
  CachedApp* app = Find("fish");
  for (int ask = 0; ask < 3; ++ask) {
    // The first request gets no usable reply, so the second ask sends another. That one brings a
    // title without an icon, and the third ask is answered from it: two requests for three asks.
    if (ask == 1) server.Answer("/Scr/home_ads.php", {R"({"title": "Fish&#39;s"})"});
    Listener listener;
    app->DownloadIcon(listener);
    ASSERT_TRUE(WaitUntil([&] { return listener.news == "icon false;"; }));
  }
  // The character reference is dropped from the title, not turned into an apostrophe.
  EXPECT_EQ(app->name, "Fishs");
  EXPECT_EQ(server.Requests().size(), 2u);
}

}  // namespace
}  // namespace Daxo::ADS::TargetAd
