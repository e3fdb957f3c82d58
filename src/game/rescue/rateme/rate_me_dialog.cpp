/*
 * Shows a rating request as long as a stored flag is 1. Postponing only hides it, while agreeing
 * stores 0 and opens the store page.
 */
#include "game/rescue/rateme/rate_me_dialog.h"

#include "platform/device/links.h"
#include "platform/storage/prefs.h"

void RateMeDialog::Init() {
  EnableDialog(false);
  // Written only when missing, so an earlier 0 survives a restart.
  if (!Prefs::Has(ask_key)) Prefs::SetInt(ask_key, 1);
  need_ask = Prefs::GetInt(ask_key) == 1;
}

void RateMeDialog::EnableDialog(bool shown) {
  enable = shown;
  dialog->SetShown(shown);
}

void RateMeDialog::AskRate() {
  if (need_ask) EnableDialog(true);
}

void RateMeDialog::RateNow() {
  need_ask = false;
  Prefs::SetInt(ask_key, 0);
  GoToRate();
}

void RateMeDialog::GoToRate() {
  Links::Open("market://details?id=" + package_name);
  EnableDialog(false);
}
