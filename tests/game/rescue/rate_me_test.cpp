/*
 * Covers the request to rate the app: choosing its text and audio by language, showing it as an
 * offer between two scenes, and the plain dialog. Language and rating are kept across Relaunch,
 * which the first and last tests use to see what the next start makes of them.
 */
#include "framework/core/bare_app.h"
#include "framework/core/localization/languages.h"
#include "game/rescue/rateme/rate_me_dialog.h"
#include "game/rescue/rateme/rate_me_module.h"
#include "game/rescue/rateme/rate_me_offer.h"
#include "platform/storage/prefs.h"
#include "scenes/rateme/rate_me_screen.h"
#include "support/on_screen.h"

namespace {

namespace RateMe = RateMePlugin::RateMeModule;
using RateMeModuleTest = BareApp;

// Makes the loader show the scene Offer when scene A is left.
class OfferAfterA : public RateMePlugin::RataMeBaseOffer {
 public:
  Daxo::SceneManagement::SceneSet ScenesList() const override { return {"A"}; }
  std::string OfferScene() const override { return "Offer"; }
};

TEST_F(RateMeModuleTest, TheWordingFallsBackToTheNearestLanguage) {
  using enum Languages::Language;
  // Names match by exact case and need a colon, so neither German line counts and German falls
  // back to English, where the later entry wins. The split is at the first colon, keeping "fr:
  // oui" whole. French has a text but no clip, so the audio falls back separately from the text.
  SetResource("RateMeModuleRes/RateMeText.txt",
              "English:old\r\nRussian:ru\rFrench:fr: oui\n:none\nGerman\ngerman:de\nEnglish:en");
  const std::tuple<Languages::Language, std::string, std::string> cases[] = {
      {Ukrainian, "ru", "rateme_Russian"}, {German, "en", "rateme_English"}, {French, "fr: oui", "rateme_English"}};
  for (const auto& [language, text, clip] : cases) {
    Prefs::SetInt(Languages::settings_lang_pref, static_cast<int>(language));
    Relaunch();
    Boot();
    ASSERT_EQ(Languages::GetLanguage(), language);
    EXPECT_EQ(RateMe::GetLocalisedText(), text);
    EXPECT_EQ(RateMe::GetLocalisedAudio()->Name(), clip);
  }
}

TEST_F(RateMeModuleTest, AnOfferHoldsTheSwitchUntilThereIsAnAnswer) {
  Boot();
  Stage::RegisterScene("Offer", BuildRateMeCanvas);
  EXPECT_TRUE(RateMePlugin::RateMeOffer().IsEmpty());
  Loader::AddOffer(std::make_shared<OfferAfterA>());
  GoTo("A");
  // The switch to B is held back: Offer is shown first, and B follows only after the dialog has
  // been closed.
  GoTo("B");
  ASSERT_EQ(Scene(), "Offer");
  EXPECT_TRUE(RateMe::IsVisible());

  const Node& close = *Stage::Find("Board/Close");
  // The close button cannot be tapped straight away, so the tap has to wait for it.
  ASSERT_TRUE(WaitUntil([&] { return IsTouchable(close); }, 1));
  Tap(PixelOf(close));
  Settle();
  EXPECT_EQ(Scene(), "B");
  EXPECT_FALSE(RateMe::OnCloseDialogue());
}

TEST_F(RateMeModuleTest, ThePlainDialogAsksUntilTheAppIsRated) {
  const auto ask = [&]() -> RateMeDialog& {
    Node& node = Stage::ActiveScene().Child("Rating");
    auto& rating = node.Add<RateMeDialog>();
    // The dialog node and package name are set before the component's first Step and before
    // AskRate.
    rating.dialog = node.Child("Dialog");
    rating.package_name = "an.app";
    Step();
    rating.AskRate();
    return rating;
  };
  // Putting it off leaves the question open, so the second ask shows the dialog again. RateNow
  // settles it, and that outlasts the relaunch.
  ask().RateLater();
  RateMeDialog& second = ask();
  EXPECT_TRUE(second.dialog->IsShown());
  second.RateNow();
  EXPECT_FALSE(second.IsEnabled());
  EXPECT_THAT(journal.Texts("url"), testing::ElementsAre("market://details?id=an.app"));
  Relaunch();
  EXPECT_FALSE(ask().dialog->IsShown());
}

}  // namespace
