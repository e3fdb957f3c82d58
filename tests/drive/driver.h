#pragma once

#include <string>
#include <string_view>

#include "platform/storage/json.h"
#include "support/harness.h"

// The whole game under the harness, played by lines of text. The README lists the commands.
class GameDriver {
 public:
  explicit GameDriver(Harness::Options options);

  // A bad command is answered with {"error": ...}.
  Json Answer(std::string_view line);

 private:
  void Act(const std::string& command, const std::string& argument);

  Harness harness_;
};
