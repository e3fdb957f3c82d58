/*
 * Checks what the app learns from its surroundings: settings files, remote values, the locale, the
 * clock and links. The harness puts resources and settings in place, and a relaunch makes the
 * changed files count. Tests that depend on environment variables set them for one scope only, and
 * the last one puts a small script in the place of the system's link opener.
 */
#include "platform/device/device.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <thread>

#include "platform/device/deployment.h"
#include "platform/device/links.h"
#include "platform/device/locale_language.h"
#include "platform/device/remote_settings.h"
#include "platform/device/wall_clock.h"
#include "platform/storage/files.h"
#include "support/harness.h"
#include "support/scoped_variable.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Settings, BadFilesAndValuesAreReportedAndTakeDefaults) {
  Harness app;
  app.SetResource("Deployment.json", "{\n\"app_id\": \"x\",\n}");
  // A value of the wrong type costs only its own field: the platform and the installed apps are
  // still taken.
  app.SetResource("Device.json", R"({"platform": "ios", "memory_mb": "lots", "installed_apps": ["a"]})");
  app.Relaunch();

  EXPECT_EQ(Deployment::AppId(), "com.zorbu.garage");
  EXPECT_TRUE(Device::IsIOS());
  EXPECT_EQ(Device::Facts().memoryMb, DeviceFacts().memoryMb);
  EXPECT_THAT(Device::Facts().installedApps, ElementsAre("a"));
  EXPECT_THAT(app.journal.Errors(),
              testing::UnorderedElementsAre(StartsWith("Deployment.json, line 3: "), HasSubstr("memory_mb")));
}

TEST(Settings, RemoteValuesAreInPlaceWhenTheUpdateIsAnnounced) {
  Harness app;
  int heard = 0;
  // The listener reads the setting itself, so hearing 12 proves that the value was stored before
  // the announcement; otherwise it would get -1.
  RemoteSettings::Updated() += [&] { heard = RemoteSettings::GetInt("delay", -1); };
  app.SetRemoteSetting("delay", 12);
  EXPECT_EQ(heard, 12);
}

TEST(Device, TheLanguageFollowsTheLocale) {
  // "kok_IN" begins like the code for Korean, so matching just two letters would misread it.
  // Unknown languages become English.
  const std::pair<const char*, const char*> cases[] = {
      {"ru_RU.UTF-8", "Russian"}, {"be", "Belarusian"}, {"C.UTF-8", "English"}, {"kok_IN", "English"}};
  for (const auto& [locale, language] : cases) {
    const ScopedVariable variable("LC_ALL", locale);
    EXPECT_EQ(LocaleLanguage(), language);
  }
}

TEST(WallClock, FollowsTheVirtualClockAcrossRelaunches) {
  Harness app;
  const int64_t start = WallClock::Now();
  app.Wait(2);
  app.PassDays(21);
  app.Relaunch();
  EXPECT_EQ(WallClock::Now() - start, 21 * WallClock::kDay + 2 * WallClock::kSecond);
  // 2024 is a leap year, so 30 February is one day past the 29th and becomes 1 March.
  EXPECT_EQ(WallClock::ToLocal(WallClock::FromLocal({2024, 2, 30, 10, 5, 7})), (LocalTime{2024, 3, 1, 10, 5, 7}));
}

TEST(Links, OnlyWebLinksReachTheBrowserAndStoreLinksNeedASite) {
  Harness app;
  for (const char* url : {"market://details?id=a", "file:///bin/sh", "/bin/sh", "--manual"}) {
    EXPECT_EQ(Links::BrowserAddress(url), "") << url;
  }
  app.SetDeployment("store_site", "https://store.test/");
  // The site ends in a slash and the path begins with one, yet the address has just one between
  // them.
  EXPECT_EQ(Links::BrowserAddress("market://details?id=a"), "https://store.test/store/apps/details?id=a");
  EXPECT_EQ(Links::BrowserAddress("market://search?q=pub:b"), "https://store.test/store/search?q=pub:b");
}

TEST(Links, TheOpenerGetsTheLinkAsOneUntouchedArgument) {
  Harness app;
  const TemporaryFolder folder;
  const std::string opener = folder.Path() + "/xdg-open";
  const std::string heard = opener + ".heard";
  // Writes each argument followed by a bar into a file beside the script, so a link split in two
  // would show a second bar.
  Files::Write(opener, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.heard\"\n");
  chmod(opener.c_str(), 0755);
  // With this folder alone in the path, the script is the only opener to be found.
  const ScopedVariable path("PATH", folder.Path());

  const std::string url = "https://a.test/?q=$(false);b c&'d'";
  Links::OpenInBrowser(url);
  // The opener runs on its own, so the file is polled. An empty file means keep waiting, as the
  // shell creates it before printf fills it.
  for (int i = 0; i < 3000 && Files::TryRead(heard).value_or("").empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(Files::TryRead(heard), url + "|");
}
