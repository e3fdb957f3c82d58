#pragma once

#include "play/play_test.h"

// Plays whole games from the menu and back to it.
class WholeGameTest : public PlayTest {
 protected:
  enum class Game { Rescue, CarWash, TireService, Workshop };
  static constexpr Game kGames[] = {Game::Rescue, Game::CarWash, Game::TireService, Game::Workshop};

  void Finish(Game game);
  // Up to its results.
  void FinishRescue();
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
