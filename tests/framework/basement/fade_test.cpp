/*
 * Drives fades through ServiceFade and checks in what order receivers, completion callbacks and
 * the cover react. Receivers and callbacks append words to one shared string, so a single
 * comparison pins which calls came and in which order. A fade of zero duration ends inside its own
 * call, while longer ones need the harness to step or wait. One fixture registers the cover's
 * template, the other leaves it out.
 */
#include "framework/basement/views/canvas_constructor.h"
#include "framework/basement/views/service_fade.h"
#include "platform/render/display.h"
#include "platform/scene/clock.h"
#include "scenes/templates/fade_screen.h"
#include "support/harness.h"

namespace Daxo {
namespace {

struct Receiver final : IFadeCallbackReceiver {
  explicit Receiver(Action onDark, Action onVisible = nullptr) : onDark(onDark), onVisible(onVisible) {
    ServiceFade::AddReceiver(this);
  }
  void OnScreenBeganToGetDark() override { onDark(); }
  void OnScreenBecameFullyVisible() override { onVisible(); }

  Action onDark;
  Action onVisible;
};

struct FadeWithoutTemplate : testing::Test {
  Action Note(std::string word) {
    return [this, word] { heard += word + " "; };
  }

  std::string heard;
  Harness game;
  Receiver receiver{Note("dark"), Note("visible")};
};

struct Fade : FadeWithoutTemplate {
  Fade() { Stage::RegisterTemplate("FadeScreen", BuildFadeScreen); }
  static Node& Cover() { return *Stage::Find("FadeScreen"); }
  static float Alpha() { return Cover().Get<ui::AlphaGroup>()->alpha; }
};

TEST_F(Fade, CoversAndUncoversEvenlyInRealTime) {
  Clock::SetScale(0);
  game.Step();
  ServiceFade::SceneTransition(false, Note("covered"), 1);
  EXPECT_EQ(heard, "dark ");
  // The one-second fade stands at 0.5 after 29 steps and has ended after 61, although game time is
  // stopped.
  game.Step(29);
  EXPECT_NEAR(Alpha(), 0.5f, 1e-3f);
  game.Step(32);
  EXPECT_EQ(Display::Screenshot().PixelAt(3, 3), kBlack);
  EXPECT_EQ(heard, "dark covered ");

  ServiceFade::SceneTransition(true, Note("open"), 0.5f);
  game.Step(28);
  EXPECT_TRUE(Cover().IsShown());
  game.Step(3);
  EXPECT_FALSE(Cover().IsShown());
  EXPECT_EQ(heard, "dark covered open visible ");
}

TEST_F(Fade, ReceiversAndTheCoverHaveThresholdsOfTheirOwn) {
  // Rows run in order, each from the alpha the row above left. The cover turns on at 1 and off at
  // 0 and otherwise keeps its state, while receivers already hear dark at 0.95 and visible at
  // 0.05.
  const struct {
    float target;
    const char* heard;
    bool shown;
  } steps[] = {{0.5f, "done ", false},
               {0.95f, "dark done ", false},
               {1, "dark done ", true},
               {0.05f, "done visible ", true},
               {0, "done visible ", false}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.target);
    heard.clear();
    EXPECT_FALSE(ServiceFade::FadeScreen(step.target, 0, Note("done")).IsRunning());
    EXPECT_EQ(heard, step.heard);
    EXPECT_EQ(Cover().IsShown(), step.shown);
    EXPECT_EQ(Alpha(), step.target);
  }
}

TEST_F(Fade, ANewFadeSilencesTheOldEvenOneStartedByACallback) {
  for (const float firstDuration : {0.0f, 0.1f}) {
    heard.clear();
    // At duration 0 the inner fade starts before the outer call returns, at 0.1 during the wait.
    // It is still under way when the last fade replaces it, so neither its callback nor the
    // visible event may come.
    ServiceFade::FadeScreen(1, firstDuration, [&] { ServiceFade::FadeScreen(0, 1, Note("stopped")); });
    game.Wait(0.5);
    ServiceFade::FadeScreen(0.3f, 0.2f, Note("last"));
    game.Wait(2);
    EXPECT_EQ(heard, "dark last ");
    EXPECT_EQ(Alpha(), 0.3f);
  }
}

TEST_F(Fade, KeepsAGivenColourUntilTheNextFadeAndShowsItsWidgetsOnlyForARequestThatLasts) {
  ServiceFade::FadeScreen(1, 0, nullptr, kWhite);
  EXPECT_EQ(Cover().Get<ui::Image>()->color, kWhite);
  ServiceFade::FadeScreen(1, 0, nullptr);
  EXPECT_EQ(Cover().Get<ui::Image>()->color, kBlack);

  Clock::SetScale(0);
  const Node& widget = *Cover().Children().front();
  EXPECT_FALSE(widget.IsActive());
  ServiceFade::ShowLoadingUI();
  game.Wait(0.25);
  EXPECT_FALSE(widget.IsActive());
  ServiceFade::HideLoadingUI();
  game.Wait(1);
  EXPECT_FALSE(widget.IsActive());

  ServiceFade::ShowLoadingUI();
  game.Wait(0.25);
  // Asked again, they do not wait any longer.
  ServiceFade::ShowLoadingUI();
  // This makes 0.35 s since the first request but 0.1 s since the second, too short had the second
  // restarted the wait.
  game.Wait(0.1);
  EXPECT_TRUE(widget.IsActive());
  ServiceFade::HideLoadingUI();
  EXPECT_FALSE(widget.IsActive());
  EXPECT_THAT(game.journal.Errors(), testing::IsEmpty());
}

TEST_F(Fade, SwallowsTouchesForAsLongAsItShows) {
  Node& canvas = ui::AddCanvas(Stage::ActiveScene(), "Hud");
  CanvasConstructor::AddButton(canvas, "Go", Note("tap"));
  ServiceFade::FadeScreen(1, 10, nullptr);
  game.Tap(Display::Size() / 2);
  ServiceFade::FadeScreen(0, 0, nullptr);
  game.Tap(Display::Size() / 2);
  EXPECT_EQ(heard, "dark visible tap ");
}

TEST_F(FadeWithoutTemplate, StillTellsReceiversAndCallsBack) {
  // Without a cover the callback runs inside the call, whatever the duration. Dark and visible
  // belong to exactly 1 and 0 here, so 0.95 adds a lone done.
  for (const float target : {1.0f, 0.95f, 0.0f}) ServiceFade::FadeScreen(target, 1, Note("done"));
  EXPECT_EQ(heard, "dark done done visible done ");
  EXPECT_EQ(game.journal.Count("error", "Daxo.ServiceFade: Prefab not found to path FadeScreen"), 3);
}

TEST_F(FadeWithoutTemplate, TheWalkOverReceiversSurvivesRemovalAndFailure) {
  std::optional<Receiver> removed;
  // Receivers register in the order receiver, failing, removed, last. This one destroys its
  // successor and then throws, and the walk must neither touch the destroyed object nor stop short
  // of last.
  const Receiver failing([&] {
    removed.reset();
    throw std::runtime_error("broken");
  });
  removed.emplace(Note("removed"));
  Receiver last(Note("last"));
  // A second registration of the same object must not make it hear twice.
  ServiceFade::AddReceiver(&last);
  ServiceFade::CallEventBeganToGetDark();
  ServiceFade::CallEventBeganToGetDark();
  EXPECT_EQ(heard, "dark last dark last ");
  EXPECT_EQ(game.journal.Count("error", "ServiceFade runtime_error"), 2);

  // Three receivers of the type remain; the search returns the earliest and the removal takes out
  // all three.
  EXPECT_EQ(ServiceFade::FindReceiver<Receiver>(), &receiver);
  ServiceFade::RemoveReceiver<Receiver>();
  EXPECT_EQ(ServiceFade::FindReceiver<Receiver>(), nullptr);
}

}  // namespace
}  // namespace Daxo
