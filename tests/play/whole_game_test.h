#pragma once

#include <functional>
#include <string>

#include "play/play_test.h"

// The shapes of window that the game must fit: 4:3, 16:9 and 21:9.
inline auto WindowShapes() { return testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1680, 720}); }
// "1280x720", to name a test by its shape.
std::string ShapeName(const testing::TestParamInfo<Vec2>& shape);

// Plays whole games from the menu and back to it.
class WholeGameTest : public PlayTest {
 protected:
  enum class Game { Rescue, CarWash, TireService, Workshop };
  static constexpr Game kGames[] = {Game::Rescue, Game::CarWash, Game::TireService, Game::Workshop};

  void Finish(Game game);
  // Up to its results.
  void FinishRescue();
  // Launches, and plays every game, with the steps that only some visits reach, and the screens that no button leads
  // to; `eachFrame` is called at the end of every frame from the menu on.
  void PlayEverywhere(std::function<void()> eachFrame);
  // By whatever a grown-up would press, from any screen and in any state.
  void ReturnToMenu();
  int AdsClosed() const { return adsClosed_; }

 private:
  void WhileSwitching() override { CloseAd(); }
  // False when no ad covers the screen.
  bool CloseAd();
  bool TapIfInView(std::string_view path);

  int adsClosed_ = 0;
};
