/*
 * Tests the two analytics routes: Google Analytics hits, captured as request targets on a loopback
 * server, and the SDK, whose calls land in the journal. ConnectToServer supplies the address and
 * identity that the web route needs and must run before the app boots. Without it the launch sends
 * no HTTP request and the SDK alone hears of events.
 */
#include "framework/basement/analytics/analytics_manager.h"
#include "framework/core/bare_app.h"
#include "game/glue/analytics/analytics_sdk.h"
#include "game/glue/analytics/google_analytics.h"
#include "platform/storage/prefs.h"
#include "platform/web/web_request.h"
#include "support/loopback_server.h"

namespace {

using namespace Daxo;
using namespace Daxo::AnalyticsLog;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AnalyticsBackendsTest : public BareApp {
 protected:
  void ConnectToServer() {
    server.Answer("/collect", {});
    SetDeployment("analytics_server", server.Address());
    SetDeployment("app_id", "com.test");
    SetDeployment("app_version", "1.0 b");
    // The spaces around the id, the slash in UID and the space in the version are there to show
    // trimming and escaping: they come out as UA-1, u%2F1 and 1.0+b.
    SetDeployment("default_analytics_id", " UA-1 ");
    Prefs::SetText("UID", "u/1");
  }

  std::vector<std::string> Hits() {
    // Hits are sent in the background, so the list is complete only when no request is under way.
    EXPECT_TRUE(WaitUntil([] { return !Web::HasRequestsUnderWay(); }));
    std::vector<std::string> targets;
    for (const auto& request : server.Requests("/collect")) targets.push_back(request.target);
    return targets;
  }

  static std::string Hit(const std::string& type, const std::string& parameters) {
    return "/collect?v=1&ul=english&t=" + type +
           "&sr=1280x720&an=com.test&tid=UA-1&aid=com.test&cid=u%2F1&_u=.sB&av=a_com.test_1.0+b&_v=ma1b3" + parameters +
           "&qt=2500&z=185";
  }

  LoopbackServer server;
};

TEST_F(AnalyticsBackendsTest, HitsReachTheServerInTheirExactForm) {
  ConnectToServer();
  Boot();
  // Fields become one action text, level:3;name:x, escaped in the target. NoFields and the
  // LogScreen call without a message produce no hit, so they are missing from the list below.
  AnalyticsManager::Log("LevelComplete", {{"level", 3}, {"name", "x"}});
  AnalyticsManager::Log("NoFields");
  AnalyticsManager::Log("LogScreen", {{"other", "field"}});
  // CLIENT_ID as a label is replaced by the UID, which gives el=u%2F1.
  GoogleAnalytics::LogEvent("a b", "c", "CLIENT_ID", 7);
  GoogleAnalytics::LogError("bad & worse", true);
  // Compared in any order, as the hits may overtake one another. In the screen names the version
  // was escaped before the whole name is escaped again, so 1.0+b turns into 1.0%2Bb.
  EXPECT_THAT(Hits(), testing::UnorderedElementsAre(Hit("event", "&ec=StartApplication&ea=StartApplication&ev=0&el="),
                                                    Hit("appview", "&cd=a_com.test_1.0%2Bb_InitScene"),
                                                    Hit("appview", "&cd=a_com.test_1.0%2Bb_MainMenu"),
                                                    Hit("event", "&ec=LevelComplete&ea=level%3A3%3Bname%3Ax&ev=0&el="),
                                                    Hit("event", "&ec=a+b&ea=c&ev=7&el=u%2F1"),
                                                    Hit("exception", "&exd=bad+%26+worse&exf=1")));
  EXPECT_THAT(journal.Errors(), IsEmpty());
}

TEST_F(AnalyticsBackendsTest, FailedHitIsLoggedAndNotRepeated) {
  ConnectToServer();
  server.Answer("/collect", {"", 503});
  // The project's own id takes precedence over the default UA-1 and is trimmed as well.
  SetProject("android_analytics_id", " UA-2 ");
  GoogleAnalytics::StaticAwake();
  Step();
  EXPECT_THAT(Hits(), ElementsAre(HasSubstr("&tid=UA-2&")));
  // A repeated hit would meet the same 503 and log a second error, so one error after five seconds
  // means no retry.
  Wait(5);
  EXPECT_THAT(journal.Errors(), ElementsAre(HasSubstr("GoogleAnalytics: error sending event - ")));
}

TEST_F(AnalyticsBackendsTest, AsShippedOnlyTheSdkHearsOfTheLaunch) {
  Boot();
  EXPECT_THAT(journal.Texts("http"), IsEmpty());
  EXPECT_THAT(journal.Texts("analytics"),
              ElementsAre("StartApplication", "Notification Rating:1", "LogScreen message:MainMenu;class:game.scene"));
}

TEST_F(AnalyticsBackendsTest, SdkGetsCutTextsAndDropsWhatItCannotSend) {
  // Each letter takes two bytes in UTF-8, so the limits of 40 for the name and 100 for a text are
  // shown to count letters, not bytes.
  const auto letters = [](int count) {
    std::string text;
    while (count-- > 0) text += "я";
    return text;
  };
  AnalyticsSdk::Log(letters(45), {{"none", nullptr}, {"half", 0.5f}, {"text", "  " + letters(150)}});
  AnalyticsSdk::Log("CloseApplication", {{"ignored", 1}});
  AnalyticsSdk::Log("LogScreen", {{"other", "field"}});
  // 2 to the power of 40 does not fit into 32 bits, and the event is dropped as a whole.
  AnalyticsSdk::Log("Huge", {{"value", 1LL << 40}});
  SetAnalyticsFailing(true);
  AnalyticsSdk::Log("Lost", {});
  EXPECT_THAT(journal.Texts("analytics"),
              ElementsAre(letters(40) + " none:0;half:0.5;text:" + letters(100), "CloseApplication"));
  // Three calls left no SDK text but there are two errors, so at least one of them was dropped
  // silently.
  EXPECT_EQ(journal.Count("error", "AnalyticsSdk"), 2);
}

}  // namespace
