/*
 * Finds nodes by name among those in view and taps their pixels, so tests can press only what is
 * on screen.
 */
#pragma once

#include "framework/core/bare_app.h"
#include "platform/ui/builders.h"
#include "support/on_screen.h"

// Reads and taps whatever panel is in view.
class PanelTest : public BareApp {
 protected:
  // If several nodes in view share the name, the last one wins; null means none does.
  static const Node* Visible(std::string_view name) {
    const Node* match = nullptr;
    for (const NodeInView& each : NodesInView()) {
      if (each.node->name == name) match = each.node;
    }
    return match;
  }

  static std::string TextOf(std::string_view name) {
    return Visible(name) ? Visible(name)->Get<ui::Label>()->text : "";
  }

  // Lets a panel finish opening first.
  void TapOn(std::string_view name) {
    Wait(0.3);
    // A failure here ends only this helper, and the calling test goes on.
    ASSERT_TRUE(Visible(name)) << name;
    Tap(PixelOf(*Visible(name)));
  }

  void TapBackdrop() { Tap({20, 20}); }
  static Node& NewCanvas() { return ui::AddCanvas(Stage::ActiveScene(), "Canvas"); }
};
