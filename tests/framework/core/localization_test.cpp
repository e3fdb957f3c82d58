/*
 * Checks language detection, switching and lookup of texts and clips against an app that is
 * launched anew for each test. Device, project and stored values are set before the launch step
 * that reads them. Boot runs on to the main menu, while Start stops in the initial scene. Failures
 * show in the journal rather than as exceptions, so its entries are compared along with the
 * answers.
 */
#include "framework/core/bare_app.h"
#include "framework/core/localization/localization_manager.h"
#include "platform/storage/prefs.h"

namespace {

using namespace Daxo;
using Language = Languages::Language;
using enum Languages::Language;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using LocalizationTest = BareApp;

// The device name is matched regardless of case, then through a related language, as Catalan gives
// Spanish. Failing both, English wins wherever it stands in the list; a list without it gives its
// first entry, and an empty one gives English.
TEST_F(LocalizationTest, DeviceLanguageIsMappedOntoTheAvailableOnes) {
  const struct {
    const char* device;
    std::vector<std::string> available;
    Language expected;
  } cases[] = {
      {"russian", {"English", "Russian"}, Russian},
      {"Ukrainian", {"English", "Russian"}, Russian},
      {"Catalan", {"English", "Spanish"}, Spanish},
      {"Catalan", {"Russian", "English"}, English},
      {"German", {"Russian", "French"}, Russian},
      {"ChineseSimplified", {"Chinese", "English"}, English},
      {"German", {}, English},
  };
  for (const auto& [device, available, expected] : cases) {
    Relaunch();
    SetDevice("language", device);
    SetProject("available_languages", Json::ArrayOf(available));
    EXPECT_EQ(Languages::DetectLanguage(), expected) << device;
  }
}

TEST_F(LocalizationTest, SwitchChangesClipsAndTextsOnceAndOutlivesTheLaunch) {
  // The lengths 1, 2 and 3 identify the clips, so a measured length tells which folder answered.
  SetSound("Sounds/MultiLanguage/English/Test-Line", 1);
  SetSound("Sounds/MultiLanguage/Russian/Test-Line", 2);
  SetSound("Sounds/NonLanguage/test-beep", 3);
  Boot();
  std::vector<std::string> heard;
  // Reading the text inside the handler proves that the new table is in place before listeners are
  // told.
  Languages::OnLangChange() += [&](Language) { heard.push_back(LocalizationManager::GetString("play_btn")); };
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
  EXPECT_NEAR(LocalizationManager::GetSound("test-LINE")->Length(), 1, 0.01);

  // Neither call raises the event: the lower-case name is not accepted here, unlike in detection,
  // and English is already current.
  Languages::SetLanguageByName("russian");
  Languages::SetLanguage(English);
  EXPECT_THAT(heard, IsEmpty());
  Languages::SetLanguage(Languages::GetNextLanguage());
  EXPECT_THAT(heard, ElementsAre("Играть"));
  EXPECT_EQ(Languages::GetNextLanguage(), English);
  EXPECT_NEAR(LocalizationManager::GetSound("test-LINE")->Length(), 2, 0.01);
  EXPECT_NEAR(LocalizationManager::GetSound("Test-Beep")->Length(), 3, 0.01);
  EXPECT_THAT(journal.Errors(), IsEmpty());

  Relaunch();
  Start();
  EXPECT_EQ(Languages::GetLanguageName(), "Russian");
}

TEST_F(LocalizationTest, FailuresAreLoggedAndAnsweredNeutrally) {
  Boot();
  Languages::SetLanguage(French);
  EXPECT_EQ(Languages::GetLanguage(), English);
  EXPECT_FALSE(LocalizationManager::GetSound("nothing"));
  EXPECT_EQ(LocalizationManager::GetString("nothing", "default"), "default");
  EXPECT_EQ(LocalizationManager::GetString("nothing"), "####");
  // The first round registers the clip; only the second is refused, hence a single error.
  for (int i = 0; i < 2; ++i) LocalizationManager::AddSound(std::make_shared<SoundClip>("Twice", ""), true);
  EXPECT_THAT(journal.Errors(), ElementsAre("LocalizationManager: Language are not available for project French",
                                            "LocalizationManager: Sound [nothing] not found!",
                                            "LocalizationManager: Text with key 'nothing'  does not exist .",
                                            HasSubstr("Can't add sound [Twice]")));
}

TEST_F(LocalizationTest, AStoredNumberThatNamesNoLanguageIsIgnored) {
  // 65,536 is 2^16, so narrowing it to 16 bits before the range check would turn it into 0.
  Prefs::SetInt("CurrentLanguage", 65'536);
  Boot();
  EXPECT_EQ(Languages::GetLanguage(), English);
}

TEST_F(LocalizationTest, StoredLanguageIsUsedEvenIfUnavailableWithTheMainTable) {
  Prefs::SetInt("CurrentLanguage", 34);
  Boot();
  EXPECT_EQ(Languages::GetLanguage(), Spanish);
  // The current language and the language of the loaded texts may differ: Spanish stays selected
  // while the English table serves it.
  EXPECT_EQ(LocalizationManager::loaded_text_lang(), English);
  EXPECT_THAT(journal.Texts("warning"), testing::Contains("LocalizationManager: Text file for Spanish not found !"));
}

TEST_F(LocalizationTest, WithTheStartUpSwitchOffItAnswersByDetectionAndRefusesToSwitch) {
  SetProject("static_awake_initialization", false);
  SetProject("locale_text_format", "none");
  SetDevice("language", "Turkish");
  Start();
  // The refused switch leaves an error, and the language still follows the device.
  Languages::SetLanguage(Russian);
  EXPECT_EQ(Languages::GetLanguage(), Turkish);
  EXPECT_TRUE(Languages::IsMuslim());
  EXPECT_EQ(LocalizationManager::GetString("play_btn", ""), "");
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "####");
  EXPECT_THAT(journal.Errors(),
              ElementsAre(HasSubstr("storage is not initialized!"), HasSubstr("format is not selected!")));
}

TEST_F(LocalizationTest, ShippedTablesHaveTheSameKeys) {
  Boot();
  const auto keys = [] {
    std::set<std::string> all;
    // The set drops duplicates and order, so only missing or extra keys make the tables differ.
    for (const auto& entry : LocalizationManager::localization_text()->data) all.insert(entry.key);
    return all;
  };
  const auto english = keys();
  Languages::SetLanguage(Russian);
  // Without this stop, a fallback to the English table would compare that table with itself and
  // pass.
  ASSERT_EQ(LocalizationManager::loaded_text_lang(), Russian);
  EXPECT_EQ(keys(), english);
}

}  // namespace
