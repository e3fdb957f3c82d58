/*
 * Checks how project settings are read, how bundle paths are put together and how old bundle
 * versions are cleared. Settings are supplied as JSON before the code that uses them runs. Paths
 * are compared in full, because language, platform, version and root each change a different part
 * of them. Cache clearing is judged by the folders that remain.
 */
#include "framework/core/bare_app.h"
#include "framework/core/settings/daxo_settings.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace {

using namespace Daxo;
using enum Languages::Language;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

using ProjectSettingsTest = BareApp;

TEST_F(ProjectSettingsTest, WrongValuesAreReportedAndKeepTheirDefaults) {
  // One unknown entry rejects its whole list: Elvish discards French too, leaving English and
  // Russian. Enum values may be given by number or name, so 15 reads as German and 2 as
  // XmlSingleRoot.
  SetResource("ProjectSettings.json", R"({"transition_duration": "slow", "available_languages": ["French", "Elvish"],
      "localized_local_storage": [15, "Hindi"], "locale_text_format": 2, "transition_method": "None",
      "audio_groups": [{"isSoloGroup": true, "volume_multiplier": 0.5}], "popul_notify_style": 300})");
  const DaxoSettingsData& settings = DaxoSettings::settings();
  EXPECT_EQ(settings.transition_duration, 0.5f);
  EXPECT_THAT(settings.available_languages, ElementsAre(English, Russian));
  EXPECT_THAT(settings.localized_local_storage, ElementsAre(German, Hindi));
  EXPECT_EQ(settings.locale_text_format, TextFormat::XmlSingleRoot);
  EXPECT_EQ(settings.transition_method, SceneManagement::TransitionMethod::None);
  ASSERT_EQ(settings.audio_groups.size(), 1u);
  EXPECT_TRUE(settings.audio_groups[0].isSoloGroup);
  EXPECT_THAT(journal.Errors(), ElementsAre(HasSubstr("transition_duration"), HasSubstr("available_languages"),
                                            HasSubstr("popul_notify_style")));
}

TEST_F(ProjectSettingsTest, PathsAreRemoteUnlessTheLanguageShipsWithTheApp) {
  SetProject("global_bundle_storage_path", "https://host/x/y/");
  SetProject("localized_local_storage", Json::Array({"Russian"}));
  // With 0 here the version comes from the app, and 4.2 becomes the folder 42.
  SetProject("custom_global_assets_version", 0);
  SetDeployment("app_version", "4.2");
  const AssetBundles::PathToBundle shared("_voice", false);
  EXPECT_EQ(shared.Path(English), "https://host/x/y/AndroidBundles/42/english_voice");
  // Russian is listed as local, so its path leaves the host and carries no version folder.
  EXPECT_THAT(shared.Path(Russian), EndsWith("/Bundles/AndroidBundles/russian_voice"));
  EXPECT_EQ(shared.BuildResource(English), "https://host/x/y/english_voice");
  // The local build path keeps just the last folder of the storage address, here y.
  EXPECT_EQ(shared.BuildResource(Russian), "y/russian_voice");
  EXPECT_EQ(shared.ToString(), "https://host/x/y/_voice");
  EXPECT_EQ(PathInfo("_voice").Path(English, "root", "iOS", "7"), "root/iOS/english_voice");
  EXPECT_EQ(PathInfo("LanguageText/Text", "").BuildResource(Russian), "LanguageText/Textrussian");
}

TEST_F(ProjectSettingsTest, ClearingABundleKeepsOneVersionAndOtherBundles) {
  const std::string cache = Folders::Cache() + "/Bundles/";
  for (const char* file : {"cars/1/data", "cars/2/data", "pets/1/data"}) Files::Write(cache + file, "x");
  PathInfo::ClearOtherCachedVersions("https://host/cars", 2);
  // Read as a folder name, two dots would lead out of the bundle cache, and clearing there could
  // take pets along; the call must change nothing.
  PathInfo::ClearOtherCachedVersions("..", 2);
  EXPECT_THAT(Files::ListFolders(cache + "cars"), ElementsAre("2"));
  EXPECT_THAT(Files::ListFolders(cache + "pets"), ElementsAre("1"));
}

}  // namespace
