/*
 * Walks through the game's screens, scenes, templates, rigs and sounds, once in English and once
 * in Russian, to find whatever does not load. The checks here add what a missing resource alone
 * would not show, such as a black picture or a clip of no length.
 */
#include "platform/storage/resources.h"
#include "framework/core/localization/localization_manager.h"
#include "platform/motion/rig.h"
#include "platform/render/display.h"
#include "play/play_test.h"

// Whatever is missing is logged as an error, which fails the fixture.
class ResourcesTest : public PlayTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    SetDevice("language", GetParam());
    Launch();
    // A fatal failure here skips the test body, so nothing is checked in the wrong language.
    ASSERT_EQ(Languages::GetLanguageName(), GetParam());
  }
};

TEST_P(ResourcesTest, EveryScreenStartsAndDraws) {
  for (const Daxo::EnumName& screen : EnumNames(Screen{})) {
    const auto id = static_cast<Screen>(screen.value);
    if (id == Screen::None || id == Screen::HowToPlay || id == Screen::Playground || id == Screen::Maps) continue;
    SCOPED_TRACE(screen.name);
    GameManager::Instance->LayoutTransition(id);
    // Waits for whichever screen the game chose, since it may differ from the one asked for.
    AwaitScreen(GameManager::Instance->gSceneName);
    // Leaving the fire leads to the rate-me question first.
    if (GameManager::Instance->gSceneName != id) Open(id);
    // The name of the enum value is also the name of the screen's node.
    EXPECT_TRUE(FindActive(screen.name));
    EXPECT_NE(Display::Screenshot().PixelAt(2, 2), kBlack);
  }
}

TEST_P(ResourcesTest, EverySceneAndTemplateBuilds) {
  Node& shelf = Stage::Persistent().Child("Shelf").Hide();
  for (const std::string& name : Stage::TemplateNames()) EXPECT_TRUE(Stage::Spawn(name, shelf)) << name;
  for (const std::string& name : Stage::SceneNames()) {
    Stage::Load(name);
    // Load on its own only asks for the scene; the active one is compared after the requests are
    // applied.
    Stage::ApplyRequests();
    EXPECT_EQ(Stage::ActiveScene().name, name);
  }
}

TEST_P(ResourcesTest, EveryRigIsWhole) {
  const auto rigs = Resources::List("rigs", ".json");
  // Without this an empty or misnamed folder would pass, as the loop would have nothing to check.
  ASSERT_FALSE(rigs.empty());
  for (const std::string& name : rigs) EXPECT_THAT(RigData::Named(name)->problems, testing::IsEmpty()) << name;
}

TEST_P(ResourcesTest, EverySoundIsThereAndDecodes) {
  for (const char* folder : {"Sounds/MultiLanguage/English", "Sounds/MultiLanguage/Russian", "Sounds/NonLanguage"}) {
    const auto names = Resources::List(folder, ".ogg");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
      // Takes the bare name without its folder, so the names from the Russian folder are asked for
      // in the English run too, and the other way round.
      const ClipRef clip = Daxo::LocalizationManager::GetSound(name);
      EXPECT_TRUE(clip && clip->Length() > 0) << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, ResourcesTest, testing::Values("English", "Russian"),
                         [](const auto& language) { return language.param; });
