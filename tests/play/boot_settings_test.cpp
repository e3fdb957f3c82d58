/*
 * Starts the game with one bad project setting at a time and checks that it still gets through
 * loading, draws something and logs the reason. Each row gives the key, the value and a piece of
 * the error expected; the setting goes in before Launch, so the boot itself meets it.
 */
#include "framework/core/scene_loading/scene_loader_base.h"
#include "platform/render/display.h"
#include "play/play_test.h"

namespace {

// A project setting that once left the screen black for good.
struct BadSetting {
  const char* name;
  const char* key;
  Json value;
  const char* error;

  friend void PrintTo(const BadSetting& setting, std::ostream* out) { *out << setting.name; }
};

class BootSettingsTest : public PlayTest, public testing::WithParamInterface<BadSetting> {};

TEST_P(BootSettingsTest, ReachesTheMenuAndTellsWhy) {
  SetSetting("ProjectSettings", GetParam().key, GetParam().value);
  Launch();
  EXPECT_FALSE(Daxo::SceneManagement::SceneLoaderBase::IsLoadingLevel());
  // A fade that never lifted would leave this corner black as well.
  EXPECT_NE(Display::Screenshot().PixelAt(2, 2), kBlack);
  const auto errors = journal.Errors();
  EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(GetParam().error)));
  // Holds for each error logged, not just the expected one. Quoting the 200,000 characters of
  // HugeName in full would break it.
  for (const std::string& error : errors) EXPECT_LT(error.size(), 300u);
  // These errors were provoked, so they are taken out of the journal.
  journal.Take();
}

// Leaves out the scene's name, so one text serves three rows.
constexpr char kUnloadable[] = "nor the first scene";
constexpr char kRefused[] = "Switch to Null scene is impossible!";
constexpr char kWrongDuration[] = "ProjectSettings: transition_duration has a wrong value";

// The durations lie on both sides of what is accepted: -1 below, and 10.5, 3600 and 1e30 above.
INSTANTIATE_TEST_SUITE_P(
    OfEachKind, BootSettingsTest,
    testing::Values(BadSetting{"UnknownScene", "first_scene_name", "Nowhere", "neither Nowhere nor the first scene"},
                    BadSetting{"ScreenOfTheShell", "first_scene_name", "Garage", kUnloadable},
                    BadSetting{"BootScene", "first_scene_name", "InitScene", kUnloadable},
                    BadSetting{"HugeName", "first_scene_name", std::string(200'000, 'x'), kUnloadable},
                    BadSetting{"EmptyName", "first_scene_name", "", kRefused},
                    BadSetting{"NoScene", "first_scene_name", "None", kRefused},
                    BadSetting{"HourLongFade", "transition_duration", 3600, kWrongDuration},
                    BadSetting{"EndlessFade", "transition_duration", 1e30, kWrongDuration},
                    BadSetting{"JustTooLongFade", "transition_duration", 10.5, kWrongDuration},
                    BadSetting{"NegativeFade", "transition_duration", -1, kWrongDuration}),
    [](const auto& setting) { return std::string(setting.param.name); });

}  // namespace
