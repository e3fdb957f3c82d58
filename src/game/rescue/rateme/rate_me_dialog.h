#pragma once

#include <string>

#include "platform/scene/node.h"

// A plain "now or later" request for a rating, which has nothing to do with the rate-me module and its counters.
class RateMeDialog : public Component {
 public:
  static constexpr std::string_view ask_key = "need_ask";

  Ref<Node> dialog;
  std::string package_name;

  void Init();
  void EnableDialog(bool shown);
  bool IsEnabled() const { return enable; }

  void AskRate();
  void RateLater() { EnableDialog(false); }
  // Never asks again.
  void RateNow();
  void GoToRate();

 private:
  void OnFirstFrame() override { Init(); }

  bool enable = false;
  bool need_ask = false;
};
