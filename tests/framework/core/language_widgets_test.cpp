/*
 * Checks how the language widgets follow and change the current language: a button with a set of
 * flags, a sliding panel with a scrolling list, and labels that take their text from word files.
 * Settings and resources are put in place before InitLocalization::Init(), and the widgets get
 * their fields inside the builder given to Spawn(). A tap or SetLanguage() then changes the
 * language, and the tests compare icons, positions and texts.
 */
#include "framework/core/language_widgets/lang_button.h"
#include "framework/core/language_widgets/language_text.h"
#include "framework/core/language_widgets/sliding_panel.h"
#include "framework/core/localization/localization_resources.h"
#include "platform/render/display.h"
#include "platform/scene/clock.h"
#include "platform/ui/builders.h"
#include "support/harness.h"

namespace Daxo::Localization {
namespace {

using Language = Languages::Language;

// LangToggle comes last, on a node that already has its image and toggle. The button's template
// and the panel's list both use this.
void BuildToggle(Node& node) {
  node.Add<ui::Image>();
  node.Add<ui::Toggle>();
  node.Add<LangToggle>();
}

struct LanguageWidgets : testing::Test {
  Harness game;
  Node& canvas = ui::AddCanvas(Stage::ActiveScene(), "Canvas");
};

TEST_F(LanguageWidgets, ATapOnAFlagSwitchesTheLanguageAndTheButtonsIcon) {
  InitLocalization::Init();
  Node& flags = ui::AddBox(canvas, "Flags");
  flags.Add<ui::ToggleSet>();
  // A leftover child that must be gone once the toggles are spawned: two children are expected,
  // one for each picture named after a language.
  flags.Child("Stale");
  Node& node = canvas.Spawn("Button", [&](Node& made) {
    // Moved aside so that the tap at the centre reaches a flag and not the button.
    made.Add<ui::Image>().GetBox().SetOffset({500, 0});
    LangButton& button = made.Add<LangButton>();
    // The last part of the name gives the language, whatever its case. The name disc is none, so
    // it yields no toggle and one logged error.
    for (const char* name : {"flags/english", "test/disc", "flags/Russian"}) {
      button.lang_array.push_back(Picture::Named(name));
    }
    button.toggles_parrent = flags;
    button.toggle_template = BuildToggle;
  });
  LangButton& button = *node.Get<LangButton>();
  button.SpawnToggles();
  game.Step();
  ASSERT_EQ(flags.Children().size(), 2u);
  const ui::Toggle& english = *flags.Find("English")->Get<ui::Toggle>();
  EXPECT_TRUE(english.IsOn());
  EXPECT_EQ(button.GetButtonImage().picture.Name(), "flags/english");

  // The flags lie on top of each other, the Russian one uppermost.
  game.Tap(Display::Size() / 2);
  EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
  EXPECT_FALSE(english.IsOn());
  EXPECT_EQ(button.GetButtonImage().picture.Name(), "flags/Russian");
  EXPECT_FALSE(button.GetLangSprite(Language::Thai));
  EXPECT_THAT(game.journal.Errors(),
              testing::ElementsAre("LangButton: Key are not language disc", "No language icon for Thai"));
}

TEST_F(LanguageWidgets, ThePanelSlidesInGameTimeAndScrollsAmongTheOfferedLanguages) {
  game.SetSetting("ProjectSettings", "available_languages", Json::Array({"German", "English", "Russian"}));
  InitLocalization::Init();
  Node& node = ui::AddBox(canvas, "Holder").Spawn("Panel", [](Node& made) {
    ui::BoxOf(made).SetPlace(ui::Centred({}, {200, 300}));
    const ui::ScrollArea& list = ui::AddScrollArea(made, "List", ui::Axis::Vertical, 900);
    for (const Language lang : {Language::German, Language::Spanish, Language::English, Language::Russian}) {
      list.content->GetNode().Spawn("Toggle", BuildToggle).Get<LangToggle>()->lang = lang;
    }
    SlidingPanel& panel = made.Add<SlidingPanel>();
    panel.slide_direction = {0, -1};
    panel.Rotator = made.Child("Arrow");
  });
  SlidingPanel& panel = *node.Get<SlidingPanel>();
  Clock::SetScale(0);
  game.Step();
  panel.ShowMenu();
  game.Wait(1);
  EXPECT_EQ(node.LocalPosition(), Vec3{});
  // English is the second of the three offered languages, at 1 / (3 - 1) = 0.5. Were the Spanish
  // toggle counted too, English would be third of four and no longer in the middle.
  EXPECT_NEAR(panel.scroller->Position(), 0.5f, 1e-3f);
  Clock::SetScale(1);
  game.Wait(0.6);
  // One slide moves the panel by its own height of 300 along slide_direction.
  EXPECT_EQ(node.LocalPosition(), Vec3(0, -300));
  EXPECT_EQ(panel.Rotator->LocalAngle(), 180);

  panel.ShowMenu();
  game.Wait(0.2);
  // Turns the slide round midway. Had this call been ignored, the panel would have gone on to 0.
  panel.ShowMenu();
  game.Wait(0.6);
  EXPECT_EQ(node.LocalPosition(), Vec3(0, -300));
  EXPECT_FALSE(panel.isMoving());
}

TEST_F(LanguageWidgets, LabelsFollowTheLanguageWhileShownAndFallBackToTheirOwnText) {
  game.SetSetting("ProjectSettings", "localized_text_path", Json::Object({{"prefix", "Words/"}}));
  game.SetResource("Words/english.json", R"({"data": [{"key": "play_btn", "text": "Play"}]})");
  game.SetResource("Words/russian.json",
                   R"({"data": [{"key": "play_btn", "text": "Играть"}, {"key": "hi", "text": "Привет"}]})");
  InitLocalization::Init();
  game.Step(3);
  Node& labels = canvas.Spawn("Labels", [](Node& made) {
    ui::AddLabel(made, "Play", "", 40).GetNode().Add<LanguageText>();
    // The English file has no hi, so there this label shows its own Hello.
    ui::AddLabel(made, "Hi", "Hello", 40).GetNode().Add<LanguageTextKey>().text_key = "hi";
  });
  const auto shown = [&] { return labels.AllBelow<ui::Label>()[0]->text + labels.AllBelow<ui::Label>()[1]->text; };
  EXPECT_EQ(shown(), "PlayHello");
  Languages::SetLanguage(Language::Russian);
  game.Step(3);
  EXPECT_EQ(shown(), "ИгратьПривет");
  labels.Hide();
  Languages::SetLanguage(Language::English);
  game.Step(3);
  EXPECT_EQ(shown(), "ИгратьПривет");
  // Labels catch up inside Show(), with no frame between. The second goes back to its own Hello
  // rather than keeping the Russian text it showed before.
  labels.Show();
  EXPECT_EQ(shown(), "PlayHello");
}

}  // namespace
}  // namespace Daxo::Localization
