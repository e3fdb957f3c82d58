/*
 * Runs the promo chest, and the popularity data that feeds it, against a local server with real
 * files and preferences. Popularity publishes the data and relaunches the game some days later;
 * that launch fetches and stores the data, informs the plugin and writes the record of apps to
 * advertise. Chest does one such launch in its constructor, then reaches the box through a
 * notification or a forced offer. Tests replace stored files between launches, so what is written
 * before a launch decides which source it falls back on.
 */
#include <sys/resource.h>

#include <csignal>

#include "ads/ads_manager.h"
#include "app/launch.h"
#include "audio/audio_controller.h"
#include "framework/basement/utils/texture2d_utils.h"
#include "game/glue/home_ads_offer.h"
#include "platform/device/popularity_plugin.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/prefs.h"
#include "platform/web/web_request.h"
#include "play/play_test.h"
#include "promo/chest/home_ads_box.h"
#include "promo/chest/home_children_box.h"
#include "support/promo_server.h"

namespace {

using namespace Daxo::PopularNotify;

// Files that would grow past the room fail to be written, as on a full disk.
class DiskRoom {
 public:
  // A write past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. While the signal
  // is ignored the write merely fails, so the handler has to be in place before the limit drops.
  explicit DiskRoom(rlim_t bytes) : usualHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    // Only the soft limit is lowered, because an unprivileged process could not raise the hard one
    // again for the destructor.
    const rlimit room{bytes, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &room);
  }
  // A copy would restore the limit and the handler a second time, perhaps in the middle of another
  // room's life.
  DiskRoom(const DiskRoom&) = delete;
  DiskRoom& operator=(const DiskRoom&) = delete;
  ~DiskRoom() {
    // Undone in reverse order, so that the signal stays ignored for as long as the limit is low.
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, usualHandler_);
  }

 private:
  rlimit usual_{};
  void (*usualHandler_)(int);
};
using Daxo::SceneLoader;
using testing::ElementsAre;
using testing::StartsWith;
constexpr auto kScript = PromoServer::Script::PopularNotify;
constexpr char kDataPath[] = "/DaxoData/AndroidPriorityGames.json";
constexpr char kSelf[] = "com.zorbu.garage";

class Popularity : public PlayTest {
 protected:
  // The server's address is known only at run time, so the settings and the icon's link are built
  // from it here, before a test launches anything.
  Popularity() {
    server.DeployTo(*this);
    SetDeployment("data_server", server.Address());
    server.Answer("/icon", {Picture::Named("common/app_icon").EncodePng()});
    server.Serve(kScript, {server.Address() + "/icon"});
  }

  // The game itself stands at index 1 of the rating, the position that the first test reads back.
  static Json Data(int version = 1) {
    return Json::Parse(R"({"delayUpdateDays": 3, "rating": ["a b", "com.zorbu.garage", "c", "d"], "adsAlias": [],
                           "isChildrens": [0, 3], "languages": ["Russian", "English"], "localTitle": ["Ru", "En"]})")
        .Set("version", version);
  }
  void Publish(const Json& data) { server.Answer(kDataPath, {data.Write()}); }

  // The days pass while the game is down, so its start sees the later date, and they add up over
  // calls. The steps at the end give the game time to act on the last reply.
  void LaunchAfter(double days) {
    Relaunch();
    PassDays(days);
    Launch();
    Await("the downloads", [] { return !Web::HasRequestsUnderWay(); });
    Step(15);
  }

  static std::string RecordPath() { return Folders::Cache() + "/ChildrenAds/AdsData.json"; }
  static std::string LocalCopyPath() { return PopularityRating::Builder()->GetPopularityDataPath(); }
  // The callback writes to a local by reference, so it has to run before OnInitialize returns.
  // Call this after a launch has loaded the data; -1 means that no callback came.
  static int VersionInUse() {
    int version = -1;
    PopularityRating::OnInitialize([&](const PopularityData& data, PopularityRating&) { version = data.version; });
    return version;
  }

  PromoServer server;
};

TEST_F(Popularity, NewDataReachesThePluginOnceAndIsFetchedOnlyWhenDue) {
  SetDevice("installed_apps", Json::Array({"d"}));
  Publish(Data());
  LaunchAfter(0);
  std::vector<std::string> calls;
  for (const std::string& call : journal.Texts("plugin")) {
    // Keeps what lies between the last dot before the bracket and the bracket: "a.b.load(x.y)"
    // gives "load". The search for the dot starts at the bracket, so dots in the arguments don't
    // count.
    const std::string method = call.substr(0, call.find('(')).substr(call.rfind('.', call.find('(')) + 1);
    if (call.starts_with(PopularityPlugin::kName) && method != "setSelectedLanguage") calls.push_back(method);
  }
  // Fixes the order as well as the number of calls, so handing the data over twice in one launch
  // would fail.
  EXPECT_THAT(calls, ElementsAre("getStoredDataVersion", "getPopularityDataPath", "setStoredDataVersion",
                                 "loadPopularityData", "setPriorityList", "setInstalledApplication",
                                 "setPriorityPosition", "cancelNotify", "callCheckAllApplications",
                                 "setNotificationStyle", "setBrandName", "buildNotification", "getInstalledList"));
  EXPECT_EQ(PopularityPlugin::ScheduledNotification()["title"].Text(), "En");

  LaunchAfter(2.9);
  EXPECT_EQ(server.Requests(kDataPath).size(), 1u);
  EXPECT_EQ(VersionInUse(), 1);
  // In all 2.9 + 0.2 = 3.1 days have passed, more than the 3 of delayUpdateDays, so a second
  // request is due.
  LaunchAfter(0.2);
  EXPECT_EQ(server.Requests(kDataPath).size(), 2u);
  EXPECT_EQ(journal.Count("analytics", "Notification Rating:1"), 1);
  EXPECT_EQ(PopularityRating::Builder()->GetLastRatingPosition(), 1);
}

TEST_F(Popularity, BadDataFallsBackToTheLocalCopyAndThenToTheBuiltInOne) {
  Publish(Data(7));
  LaunchAfter(0);
  const std::string checked = Prefs::GetText("PriorityLogicCheckDate");
  // Three depths of damage: no JSON at all, JSON of the wrong kind, and an object with a newer
  // version whose rating is not a list.
  for (const char* reply : {"<html>", "[]", R"({"version": 9, "rating": 3})"}) {
    server.Answer(kDataPath, {reply});
    LaunchAfter(4);
    EXPECT_EQ(VersionInUse(), 7) << reply;
    // A failed fetch leaves the date alone, so the update stays due at the next launch.
    EXPECT_EQ(Prefs::GetText("PriorityLogicCheckDate"), checked);
  }
  EXPECT_EQ(journal.Count("error", "PopularityRating"), 3);

  server.Answer(kDataPath, {.status = 500});
  Files::Write(LocalCopyPath(), "{");
  // No more days are needed: the last good check is already 3 * 4 = 12 days old. With the server
  // failing and the local copy unreadable, only the built-in data is left, and its version is 0.
  LaunchAfter(0);
  EXPECT_EQ(VersionInUse(), 0);
  EXPECT_EQ(journal.Count("warning", "PopularityData: data download error: "), 1);
  journal.Take();
}

TEST_F(Popularity, AVersionCountsOnlyOnceItIsStoredAndReadable) {
  // The disk has room for small files only, and neither the data nor the record is one.
  constexpr rlim_t kRoom = 2000;
  // An alias of 4000 characters takes any file that holds it over the limit of 2000 bytes.
  Publish(Data().Set("rating", Json::Array({std::string(2 * kRoom, 'a'), kSelf, "c", "d"})));
  {
    // Lives for this launch alone, so that the later ones can write again.
    const DiskRoom room(kRoom);
    LaunchAfter(0);
  }
  EXPECT_EQ(PopularityRating::Builder()->GetStoredDataVersion(), -1);
  EXPECT_EQ(HomeChildrenAdsData::StorageVersion(), -1);

  Publish(Data());
  LaunchAfter(4);
  // Only the record is broken, while the stored data stays good, so the next launch has to rebuild
  // the record from it.
  Files::Write(RecordPath(), "{");
  LaunchAfter(0);
  EXPECT_THAT(HomeChildrenAdsData::Load().value().alias, ElementsAre("a b", "c", "d"));
  journal.Take();
}

TEST_F(Popularity, ChoosesAdvertisedAppsFirstAndNoneThatIsInstalled) {
  SetDevice("installed_apps", Json::Array({"c"}));
  // Entries of adsAlias count from 1. With [4], d comes first, a b fills up behind it and an empty
  // text pads the list; the installed c and the game itself are left out. With [0,1,3,5], 0 and 5
  // lie outside the rating and 3 is the installed c, so a b leads and keeps the second content, as
  // it was the second entry. A content without a scheme gains https.
  const struct {
    const char* key;
    const char* value;
    bool children;
    const char* record;
  } cases[] = {
      {"adsAlias", "[4]", true, R"({"alias":["d","a b",""],"content":["https://x/1","",""],"countShow":3})"},
      {"adsAlias", "[0,1,3,5]", true, R"({"alias":["a b","d","",""],"content":["http://y","","",""],"countShow":3})"},
      {"adsAlias", "null", true, R"({"alias":[],"content":[],"countShow":0})"},
      {"isChildrens", "[3]", false, R"({"alias":[],"content":[],"countShow":0})"},
      {"rating", R"(["d"])", false, R"({"alias":[],"content":[],"countShow":0})"},
  };
  // The rising version marks each case's data as new, and the four days before each launch make it
  // due.
  int version = 0;
  for (const auto& each : cases) {
    Publish(Data(++version).Set("adsContent", Json::Array({"x/1", "http://y"})).Set(each.key, Json::Parse(each.value)));
    LaunchAfter(4);
    EXPECT_EQ(Files::Read(RecordPath()), each.record) << each.value;
    EXPECT_EQ(HomeChildrenAdsData::isChildrenGame(), each.children) << each.value;
  }
}

class Chest : public Popularity {
 protected:
  // This launch leaves data and a record on disk, so a later start has cards to show.
  Chest() {
    Publish(Data());
    LaunchAfter(0);
  }

  // The intent is set before the new start, which then leads to the chest ahead of the menu.
  void LaunchFromNotification() {
    SetDevice("launch_intent", "NotificationPushAds");
    Relaunch();
    LaunchGame();
  }

  // The forced offer puts the chest in front of the next switch. Elsewhere is an empty scene to
  // switch to, and the one the chest has to lead on to.
  void Force() {
    HomeAdsOffer::ForceShowNextScene();
    Stage::RegisterScene("Elsewhere", [](Node&) {});
    SceneLoader::SceneLoaderBase::SwitchToScene("Elsewhere");
  }

  // The chest ignores taps at first, as the notification test shows with one after 0.7 seconds.
  // Waiting 1.2 seconds gets past that, and 2.8 more let the cards come out.
  void OpenChest() {
    AwaitNode("HomeAdsBox/Chest");
    Wait(1.2);
    Tap("HomeAdsBox/Chest");
    Wait(2.8);
  }

  // The elements belong to the scene's nodes, so fetch them anew after each launch.
  std::vector<HomeAdsChildrenElem*> Cards() const { return Get("Cards").AllBelow<HomeAdsChildrenElem>(); }

  void Turn(const HomeAdsChildrenElem& card) {
    Tap(PixelOf(card.GetNode()));
    Wait(0.6);
  }
};

TEST_F(Chest, TheNotificationLeadsThroughOneCardToTheStoreAndBackToTheMenu) {
  EXPECT_EQ(TimesHeard("music_chest"), 0);
  // One real alias between two empty ones, with no content at all, must give a single card and a
  // single request.
  Files::Write(RecordPath(), R"({"alias": ["", "a b", ""], "content": [], "countShow": 3})");
  LaunchFromNotification();
  AwaitNode("HomeAdsBox/Chest");
  Wait(0.7);
  Tap("HomeAdsBox/Chest");
  EXPECT_EQ(TimesHeard("chest_open"), 0);
  OpenChest();
  for (const char* sound : {"music_chest", "chest_open", "chest_fireworks", "chest_cards"}) {
    EXPECT_EQ(TimesHeard(sound), 1) << sound;
  }
  ASSERT_EQ(server.RequestsFor(kScript).size(), 1u);
  // Only the start is compared, since the server checks the hash itself and counts those it
  // refuses. The space in the alias travels as a plus.
  EXPECT_THAT(server.RequestsFor(kScript)[0].target, StartsWith("/Scr/popular_notify.php?alias=a+b&platform=0&hash="));
  EXPECT_EQ(server.RefusedHashes(), 0);

  ASSERT_EQ(Cards().size(), 1u);
  // Three taps on the one card, yet just one link may open.
  for (int tap = 0; tap < 3; ++tap) Turn(*Cards()[0]);
  EXPECT_THAT(journal.Texts("url"),
              ElementsAre(testing::EndsWith(
                  std::string("ChildrenBoxPush%26utm_medium%3Ddaxo_referral%26utm_campaign%3D") + kSelf)));
  EXPECT_EQ(journal.Count("analytics", "Promo ChildrenBoxPush:a b;Platform:Android"), 1);
  EXPECT_EQ(journal.Count("analytics", "Notification message:Open game by Push ads"), 1);
  // Stands for the trip to the store; coming back from it is what leads on to the menu.
  Suspend();
  Resume();
  AwaitScreen(Screen::Menu);
  EXPECT_FALSE(Daxo::AudioController::IsSoundPlaying("music_chest", Daxo::StreamGroup::MUSIC));
  EXPECT_TRUE(Daxo::AudioController::GetGroup(Daxo::StreamGroup::MUSIC).Solo());
}

TEST_F(Chest, TheWayOutOpensWhenNoCardIsLeftToTurn) {
  // The server has no icon for c, so that card stays hidden and two of the three can be turned.
  server.ServeWith(kScript, [icon = server.Address() + "/icon"](const LoopbackServer::Request& request) {
    return LoopbackServer::Reply{request.query.at("alias") == "c" ? "" : icon};
  });
  Force();
  OpenChest();
  auto cards = Cards();
  ASSERT_EQ(std::erase_if(cards, [](auto* card) { return !card->GetNode().IsShown(); }), 1u);
  ASSERT_EQ(cards.size(), 2u);
  for (auto* card : cards) {
    // Tried before each turn, so it also shows that one card still unturned is enough to keep the
    // way out shut.
    Tap(Vec2{30, 360});
    EXPECT_FALSE(SceneLoader::IsLoadingLevel());
    Turn(*card);
  }
  Tap("Onward");
  Await("the scene that was asked for", [] { return Stage::ActiveScene().name == "Elsewhere"; });
}

TEST_F(Chest, ACardWhoseIconNeverComesDoesNotHoldThePlayer) {
  // First the request fails, then it succeeds with bytes that are no picture. The card stays shut
  // both times, and the way on must work regardless.
  for (const auto& reply : {LoopbackServer::Reply{.status = 503}, {"junk"}}) {
    server.Answer("/icon", reply);
    LaunchFromNotification();
    OpenChest();
    Turn(*Cards().at(0));
    EXPECT_FALSE(Cards()[0]->isOpen());
    Tap("Onward");
    AwaitScreen(Screen::Menu);
  }
}

TEST_F(Chest, AnIconThatComesAfterTheChestIsStillCached) {
  // A held reply waits for Release, which lets the test close the chest first.
  server.Answer("/icon", {Picture::Blank(8, 8, kWhite).EncodePng(), 200, LoopbackServer::Delivery::Held});
  Files::Write(RecordPath(), R"({"alias": ["c"], "content": [""], "countShow": 1})");
  Force();
  // The request must have reached the server before the chest goes, or there would be no late
  // reply to cache. The switch into the chest has to be over too, so that the next one can start.
  Await("the icon's request", [this] { return !server.Requests("/icon").empty() && !SceneLoader::IsLoadingLevel(); });
  Get("HomeAdsBox").Get<HomeAdsBox>()->SwitchToNextScene();
  Await("the chest to go", [this] { return !FindActive("HomeAdsBox"); });
  server.Release();
  Await("the cached icon", [] { return !!Daxo::Texture2DUtils::TryLoadIconFor("c"); });
}

TEST_F(Chest, WithNothingToShowItLeadsOnToTheMenu) {
  Files::Write(RecordPath(), R"({"alias": [], "content": [], "countShow": 0})");
  LaunchFromNotification();
  AwaitScreen(Screen::Menu);

  // With no servers and no stored files, the chest still opens from the notification but has to
  // move on by itself, without a single request.
  SetDeployment("promo_server", "");
  SetDeployment("data_server", "");
  Files::Delete(RecordPath());
  Files::Delete(LocalCopyPath());
  journal.Take();
  LaunchFromNotification();
  OpenChest();
  AwaitScreen(Screen::Menu);
  EXPECT_EQ(journal.Count("http"), 0);
}

TEST_F(Chest, IsOfferedOnlyToChildrenAndWithInterstitialsOn) {
  const auto offer = HomeAdsOffer(true);
  EXPECT_TRUE(offer.IsDelayShowPassed("MainMenu") && offer.CanBeShown("MainMenu"));
  HomeChildrenAdsData::SetIsChildrenGame(false);
  EXPECT_FALSE(offer.CanBeShown("MainMenu"));
  // Restored so that the last refusal can have no cause but the ads being off.
  HomeChildrenAdsData::SetIsChildrenGame(true);
  Daxo::AdsManager::SetAdsEnabled(false);
  EXPECT_FALSE(offer.CanBeShown("MainMenu"));
}

}  // namespace
