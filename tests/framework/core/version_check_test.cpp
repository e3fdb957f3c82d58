/*
 * Checks how the app learns of a newer version from a store page and how firmly it then asks for
 * the update. A loopback server plays the store, and LaunchAfter moves the clock between launches,
 * so the prompts depend on what earlier launches saved in Prefs. CompareVersion is also called
 * directly where the page itself does not matter.
 */
#include "framework/core/dialogs/warning_panel.h"
#include "framework/core/panel_test.h"
#include "framework/core/version/check_version_module.h"
#include "framework/core/version/update_app_button.h"
#include "platform/scene/app.h"
#include "platform/storage/prefs.h"
#include "platform/web/web_request.h"
#include "support/loopback_server.h"

namespace {

namespace Version = Daxo::CheckVersionModule;

class VersionCheckTest : public PanelTest {
 protected:
  // The server is a member and therefore already running when the constructor body asks for its
  // address.
  VersionCheckTest() {
    SetDeployment("store_site", store.Address());
    SetDeployment("app_version", "1.0.5");
  }

  static std::string Page(const std::string& version) {
    return "<div>Current Version</div><span><b>" + version + "</b></span>";
  }

  void LaunchAfter(double days) {
    // The days pass while the app is down, so Boot already sees the new date. The final wait gives
    // the panel time to come up once the requests are done. A failed ASSERT leaves this helper but
    // not the calling test.
    Relaunch();
    PassDays(days);
    Boot();
    ASSERT_TRUE(WaitUntil([] { return !Web::HasRequestsUnderWay(); }));
    Wait(0.3);
  }

  LoopbackServer store;
};

TEST_F(VersionCheckTest, PromptsAtEveryLaunchAndInsistsAfterTwoWeeks) {
  store.Answer("*", {Page("1.0.6")});
  LaunchAfter(0);
  ASSERT_EQ(store.Requests().size(), 1u);
  EXPECT_EQ(store.Requests()[0].target, "/store/apps/details?id=com.zorbu.garage&hl=en");
  EXPECT_EQ(TextOf("Title"), "Update is available!");
  // The offered 1.0.6 is kept as the integer 106.
  EXPECT_EQ(Prefs::GetInt("requereVersionUpdate"), 106);
  TapOn("Accept");
  EXPECT_EQ(journal.Count("url", "market://details?id=com.zorbu.garage"), 1);
  // Accept opened the store but left the panel up, so Cancel can still be tapped. At this stage it
  // closes the panel and the app goes on.
  TapOn("Cancel");
  EXPECT_FALSE(Daxo::WarningPanel::IsShown());
  EXPECT_FALSE(App::IsQuitRequested());

  // Half a day later no new request is made; the prompt comes from the saved version.
  LaunchAfter(0.5);
  EXPECT_EQ(store.Requests().size(), 1u);
  EXPECT_TRUE(Daxo::WarningPanel::IsShown());

  // Fifteen days have now passed in all, beyond the two weeks: the backdrop no longer closes the
  // panel, and Cancel quits the app.
  LaunchAfter(14.5);
  TapBackdrop();
  EXPECT_TRUE(Daxo::WarningPanel::IsShown());
  TapOn("Cancel");
  EXPECT_TRUE(App::IsQuitRequested());

  // Once the running version has caught up, both saved values must be gone, or the prompt would
  // outlive the update.
  SetDeployment("app_version", "1.0.6");
  LaunchAfter(2);
  EXPECT_FALSE(Daxo::WarningPanel::IsShown());
  EXPECT_FALSE(Prefs::Has("requereVersionUpdate") || Prefs::Has("dateFirstRequereUpdate"));
  EXPECT_THAT(journal.Errors(), testing::IsEmpty());
}

TEST_F(VersionCheckTest, ComparesDottedNumbers) {
  // Parts are compared as numbers from the left: 1.1.0 beats 1.0.10 because 1 > 0 in the second
  // part, and 1.10 beats 1.9.9 because 10 > 9. A missing part equals zero, trailing words are
  // ignored, and a number too large to hold is not taken for an update.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"1.1.0", "1.0.10", false}, {"1.10", "2.0", true},        {"1.2", "1.2.0", false},
      {"1.2", "1.2.1", true},     {"1.9.9", "1.10 beta", true}, {"1.0", "99999999999999999999999", false}};
  for (const auto& [running, offered, newer] : cases) {
    SetDeployment("app_version", running);
    Version::CompareVersion(offered);
    EXPECT_EQ(Version::IsAvailableUpdateApp(), newer) << running << " against " << offered;
  }
}

TEST_F(VersionCheckTest, ABadPageOrServerKeepsWhatWasKnown) {
  Version::CompareVersion("1.0.7");
  const LoopbackServer::Reply replies[] = {{"<html>nothing</html>"},
                                           {Page("Varies with device")},
                                           {"x>Current Version<>"},
                                           {.status = 500},
                                           {.body = Page("1.0.1"), .delivery = LoopbackServer::Delivery::CutOff}};
  for (const auto& reply : replies) {
    store.Answer("*", reply);
    // More than a day has to pass for the store to be asked again.
    LaunchAfter(1.1);
    EXPECT_EQ(Prefs::GetInt("requereVersionUpdate"), 107);
    EXPECT_EQ(TextOf("Message"), "Please update!");
  }
  // Only the status 500 and the cut-off reply log this error; the three complete pages without a
  // usable version add none.
  EXPECT_EQ(journal.Count("error", "Check version on market fail! Error:"), 2);
}

TEST_F(VersionCheckTest, TheButtonAppearsOnceAnUpdateIsKnown) {
  store.Answer("*", {Page("1.0.5")});
  LaunchAfter(0);
  ui::AddImage(NewCanvas(), "Update", "common/star").GetNode().Add<Daxo::UpdateAppButton>();
  EXPECT_FALSE(Visible("Update"));

  Version::CompareVersion("2.0");
  TapOn("Update");
  EXPECT_EQ(journal.Count("analytics", "Click Update button"), 1);
  EXPECT_EQ(journal.Count("url"), 1);
}

}  // namespace
