#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>

#include "game/shell/screens/game_manager.h"
#include "support/harness.h"
#include "support/on_screen.h"

// Plays the whole game by touches. A wait that runs out, or a node that is not there, fails and ends the test; so does
// any error still in the journal at the end.
class PlayTest : public testing::Test, public Harness {
 protected:
  using Screen = GameManager::Scenes;
  using Harness::Drag;
  using Harness::Tap;

  void TearDown() override { ExpectNoErrors(); }

  // Up to the menu. Set preferences and settings before it.
  void Launch();
  // Straight to a screen, for those that are not one tap from the menu.
  void Open(Screen screen);

  // The first active node whose path ends so: "Play", "PausePanel/Restart".
  Node* FindActive(std::string_view path) const;
  Node& Get(std::string_view path) const;
  void Tap(std::string_view path) { Tap(PixelOf(Get(path))); }
  void Drag(std::string_view from, std::string_view to) { Drag(PixelOf(Get(from)), PixelOf(Get(to))); }
  void Back() { Press(Key::Escape); }

  void Await(std::string_view what, const std::function<bool()>& condition, double seconds = 60);
  // Until the screen is current and the fade has lifted.
  void AwaitScreen(Screen screen, double seconds = 60);
  Node& AwaitNode(std::string_view path, double seconds = 60);
  // Until the sound has been started that often since the journal was last taken.
  void AwaitSound(std::string_view name, int times = 1, double seconds = 60);

  int TimesHeard(std::string_view name) const;
  // The names reported as "LogScreen", in order.
  std::vector<std::string> ScreensShown() const;

  void ExpectNoErrors() const;
  // Waits for the menu, and then sees that nothing of the screen before goes on: no sound, switch, tween or pause.
  void ExpectQuietMenu(double seconds = 12);

 private:
  // In every frame of a wait for a screen.
  virtual void WhileSwitching() {}

  int routinesOnMenu_ = 0;
};
