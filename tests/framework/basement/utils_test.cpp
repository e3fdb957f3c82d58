/*
 * Pins down the utility layer: the stored user id and time stamps, lenient parsing, store links,
 * the icon cache and the questions asked of the device. The harness supplies prefs, files,
 * resources, clock and device, and a test changes these to set up its case. Where a value must
 * outlast a launch, the test relaunches and asks again. Bad input tends to end in a fallback value
 * or a journal entry, and the tests compare those too.
 */
#include "framework/basement/utils/utils.h"

#include <filesystem>
#include <set>

#include "framework/basement/ads/ad_types.h"
#include "framework/basement/utils/const_settings.h"
#include "framework/basement/utils/immersive_mode_enabler.h"
#include "framework/basement/utils/native_utils.h"
#include "framework/basement/utils/texture2d_utils.h"
#include "platform/device/plugins.h"
#include "platform/device/utility_plugin.h"
#include "platform/device/wall_clock.h"
#include "platform/scene/app.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/prefs.h"
#include "support/harness.h"

namespace Daxo {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

struct Utilities : testing::Test {
  Harness game;
};

TEST_F(Utilities, TheUserIdIsAUuidThatOutlivesTheLaunch) {
  const std::string id = Utils::GetUID();
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  game.Relaunch();
  EXPECT_EQ(Utils::GetUID(), id);
  Prefs::Remove("UID");
  EXPECT_NE(Utils::GetUID(), id);
}

TEST_F(Utilities, AStampKeepsItsStoredFormAndPassesOnlyAfterTheWholeDelay) {
  // 2020-01-01 00:00 UTC, which is 637134336000000000 ticks.
  std::int64_t now = 1'577'836'800'000;
  WallClock::SetSource([&] { return now; });
  Utils::SetCurrentTimeToPref("When");
  // The stored number is the tick count with the top bit of its 64 bits set: 637134336000000000 -
  // 9223372036854775808 = -8586237700854775808.
  EXPECT_EQ(Prefs::GetText("When"), "-8586237700854775808");
  // Exactly one day is not enough; one millisecond more is.
  now += WallClock::kDay;
  EXPECT_FALSE(Utils::HasTimePassed("When", 1));
  now += 1;
  EXPECT_TRUE(Utils::HasTimePassed("When", 1, false));

  // The last text is a number, but as ticks it would lie past the year 9999, so it counts as
  // unreadable like the others and the fallback is returned.
  for (const char* unreadable : {"", "yesterday", "4000000000000000000"}) {
    Prefs::SetText("When", unreadable);
    for (const bool fallback : {false, true}) EXPECT_EQ(Utils::HasTimePassed("When", 1, fallback), fallback);
  }
}

TEST_F(Utilities, ShufflingReachesEveryOrderAndChangesTheInputOnlyWhenAsked) {
  std::vector<int> items{1, 2, 3};
  std::set<std::vector<int>> orders;
  // Three items have 6 orders. An even shuffle misses one of them in 100 tries with a chance of
  // about 7 in 100 million.
  for (int i = 0; i < 100; ++i) orders.insert(Utils::Shuffle(items));
  EXPECT_EQ(orders.size(), 6u);
  EXPECT_THAT(items, ElementsAre(1, 2, 3));
  for (int i = 0; i < 10; ++i) {
    const std::vector<int> shuffled = Utils::Shuffle(items, false);
    EXPECT_EQ(items, shuffled);
  }
}

TEST_F(Utilities, TextsAreReadLeniently) {
  using ADS::AdPosition;
  using ADS::Core::AdTypeFlags;
  // Finished numeric entities are removed rather than decoded, so the apostrophe is lost; the
  // named one and the unfinished one at the end stay.
  EXPECT_EQ(Utils::UnencodeHtml("Tom&#39;s; &amp; &#8212;&#1"), "Toms; &amp; &#1");
  // Case and a leading space are ignored, digits are taken as the value, and a comma joins flags.
  // An empty part after a comma spoils the whole text.
  EXPECT_EQ(Utils::ToEnum<AdPosition>(" bottom_centered"), AdPosition::Bottom_Centered);
  EXPECT_EQ(Utils::ToEnum<AdPosition>("4"), AdPosition::Bottom_Left);
  EXPECT_EQ(Utils::ToEnum<AdTypeFlags>("small, Native"), AdTypeFlags::Small | AdTypeFlags::Native);
  for (const char* text : {"", "middle", "Top_Left,"}) {
    EXPECT_EQ(Utils::ToEnum(text, AdPosition::Undefined), AdPosition::Undefined) << text;
  }
  // The digits are joined, whatever stands between them: 1.2.10 becomes 1210. No digits, or a
  // number above the 32-bit limit of 4294967295, gives 1.
  const std::pair<const char*, std::uint32_t> versions[] = {
      {"1.2.10", 1210}, {"v2.0-b", 20}, {"", 1}, {"beta", 1}, {"4.294967295", 4294967295}, {"4.294967296", 1}};
  for (const auto& [text, number] : versions) EXPECT_EQ(ConstSettings::GetVersionNumber(text), number) << text;
  EXPECT_EQ(Utils::ConvertToString(Utils::CopyAndAddToEnd<int>({7}, 8)), "Length = 2\n0:\t7\n1:\t8\n");
}

TEST_F(Utilities, StoreLinksFitThePlatform) {
  game.SetDeployment("app_id", "org.example.garage");
  game.SetResource("IdentifierIOS.json", R"({"bundle": "org.example.garage", "id": "123"})");
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
            "market://details?id=org.example.garage&referrer=utm_source%3DOpenSelf%26utm_medium%3Ddaxo_referral");
  // The referrer is one parameter, so its own = and & are written as %3D and %26. The empty medium
  // is skipped, but in the next call an empty source drops the whole referrer, even with a medium
  // and a campaign given.
  EXPECT_EQ(ConstSettings::GetUTMLink("ab", "s", "", "c"),
            "market://details?id=ab&referrer=utm_source%3Ds%26utm_campaign%3Dc");
  EXPECT_EQ(ConstSettings::GetUTMLink("ab", "", "m", "c"), "market://details?id=ab");
  game.SetDevice("platform", "Windows");
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");
  game.SetDevice("platform", "IOS");
  EXPECT_THAT(ConstSettings::GetApplicationMarketURL(), testing::EndsWith("/id123"));

  game.SetResource("IdentifierIOS.json", "{broken");
  game.Relaunch();
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");
  EXPECT_THAT(game.journal.Errors(), ElementsAre(testing::StartsWith("IdentifierIOS "), HasSubstr("is empty")));
}

TEST_F(Utilities, AnAliasCannotLeadOutOfTheIconFolder) {
  const std::string folder = Folders::Data() + "/DaxoPromo/";
  EXPECT_EQ(ConstSettings::GetStorageIconPath("A/B"), folder + "A.png");
  // The alias is cut at its first slash, so two dots remain, and with the extension they make a
  // plain file name inside the folder.
  EXPECT_EQ(ConstSettings::GetStorageIconPath("../../x"), folder + "...png");
  // The s suffix keeps the zero byte and the b behind it; a plain literal would end after the a.
  // The alias /etc/x fails because nothing stands before its first slash.
  for (const std::string& alias : {""s, "/etc/x"s, "..\\x"s, "a\0b"s}) {
    EXPECT_EQ(ConstSettings::GetStorageIconPath(alias), std::nullopt) << alias;
  }
}

TEST_F(Utilities, TheIconCacheGivesBackWhatItGotAndDropsACorruptFile) {
  EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("app"));
  Texture2DUtils::CacheLikeIconFor("app", Picture::Blank(2, 2, kBlack));
  Texture2DUtils::CacheLikeIconFor("app", Picture::Blank(4, 4, kWhite));
  // Pixel 3, 3 exists only in the second picture, which is 4 by 4, so the later save has replaced
  // the earlier.
  EXPECT_EQ(Texture2DUtils::TryLoadIconFor("app").PixelAt(3, 3), kWhite);

  const std::string path = *ConstSettings::GetStorageIconPath("app");
  Files::Write(path, "not a picture");
  EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("app"));
  EXPECT_FALSE(Files::Exists(path));
  EXPECT_THAT(game.journal.Errors(), ElementsAre("Load icon can't read content alias app"));

  Files::DeleteFolder(Folders::Data() + "/DaxoPromo");
  Files::Write(Folders::Data() + "/DaxoPromo", "a file in the folder's place");
  Texture2DUtils::CacheLikeIconFor("app", Picture::Blank(2, 2, kBlack));
  // The file standing where the folder belongs is moved aside under a new name, so the cache can
  // work and the file's content survives.
  EXPECT_EQ(Texture2DUtils::TryLoadIconFor("app").PixelAt(1, 1), kBlack);
  EXPECT_EQ(Files::Read(Folders::Data() + "/DaxoPromo.unreadable"), "a file in the folder's place");

  // The folder that holds the data folder is the user's, and a file in its place is left there.
  const std::string home = std::filesystem::path(Folders::Data()).parent_path();
  Files::DeleteFolder(home);
  Files::Write(home, "a file where the folder should be");
  Texture2DUtils::CacheLikeIconFor("app", Picture::Blank(2, 2, kBlack));
  EXPECT_EQ(game.journal.Count("error", "Create storage icon"), 1);
}

TEST_F(Utilities, OnlyAndroidAsksThePluginAboutTheDevice) {
  using namespace Utility::NativeUtils;
  game.SetDevice("installed_apps", Json::Array({"c", "a"}));
  game.SetDevice("dpi", 320);
  EXPECT_THAT(FilterInstalledAppsIndexes({"a", "b", "c"}), ElementsAre(0, 2));
  EXPECT_TRUE(HasInstalledApp("a"));
  Plugins::SetCondition(UtilityPlugin::kName, Plugins::Condition::Failing);
  EXPECT_THROW(ConvertDpToPixel(1), PluginError);
  EXPECT_EQ(ADS::AdSize::ConvertToPixels({}), Vec2{});

  game.SetDevice("platform", "IOS");
  EXPECT_FALSE(HasInstalledApp("a"));
  // At 320 dpi one unit is 320 / 160 = 2 pixels, so 320 by 50 becomes 640 by 100, although the
  // plugin is still set to fail.
  EXPECT_EQ(ADS::AdSize::Standard_banner_320x50().ConvertToPixels(), (Vec2{640, 100}));
  // The first two numbers make the version; text in another form gives -1.
  for (const auto& [text, version] : {std::pair{"12.4.1", 12.4f}, {"13", 13}, {"12,4", -1}}) {
    game.SetDevice("os_version", text);
    EXPECT_EQ(GetSystemVersion(), version) << text;
  }
}

TEST_F(Utilities, OneImmersiveModeKeeperLivesOnAndRestoresTheModeOnFocus) {
  Stage::RegisterScene("Scene", [](Node& scene) { scene.Child("Keeper").Add<ImmersiveModeEnabler>(); });
  for (int load = 0; load < 2; ++load) {
    Stage::Load("Scene");
    game.Step(2);
  }
  EXPECT_EQ(game.journal.Count("plugin", "EnableImmersiveMode"), 2);
  for (const bool paused : {true, false}) {
    App::SetPaused(paused);
    App::SetFocused(false);
    App::SetFocused(true);
  }
  // Focus returns twice, the first time while paused, and one call is all that may follow. A
  // second keeper left by the repeated load would raise the count.
  EXPECT_EQ(game.journal.Count("plugin", "ImmersiveModeFromCache"), 1);
}

}  // namespace
}  // namespace Daxo
