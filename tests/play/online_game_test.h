#pragma once

#include "framework/core/dialogs/warning_panel.h"
#include "platform/web/web_request.h"
#include "play/publisher.h"
#include "play/whole_game_test.h"

// Plays whole games with all of the publisher's services switched on.
class OnlineGameTest : public WholeGameTest {
 protected:
  void LaunchOnline() {
    publisher.DeployTo(*this);
    Launch();
    SettleOnMenu();
  }

  // Until the menu has fetched all it wants, and has been drawn with it.
  void SettleOnMenu() {
    Wait(1);
    Await("the downloads", [] { return !Web::HasRequestsUnderWay(); });
    Display::Screenshot();
    // The prompt for an update.
    Daxo::WarningPanel::Hide();
    Wait(1);
  }

  Publisher publisher;
};
