#pragma once

#include <gmock/gmock.h>

#include "platform/render/display.h"
#include "platform/ui/builders.h"
#include "support/harness.h"

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "is (" << arg.x << ", " << arg.y << ")";
  return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

// A screen of 800 by 600 with an overlay canvas on which a unit is a pixel.
class UiFixture : public testing::Test {
 protected:
  UiFixture() {
    Display::SetSize(800, 600);
    canvas.Get<ui::Canvas>()->SetReferenceSize(std::nullopt);
  }
  void TearDown() override { EXPECT_THAT(game.journal.Errors(), testing::IsEmpty()); }

  // From the middle of the screen, y up.
  static Vec2 Pixel(float x, float y) { return {400 + x, 300 - y}; }

  static Node& AddSquare(Node& parent, Vec2 offset = {}, float side = 100) {
    return ui::AddPanel(parent, "Square", kWhite, ui::Centred(offset, {side, side})).GetNode();
  }

  Harness game;
  Node& canvas = ui::AddCanvas(Stage::ActiveScene(), "Canvas");
};
