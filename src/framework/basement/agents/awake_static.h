#pragma once

#include <exception>
#include <span>

namespace Daxo {

// A row of the app's table of start-up methods.
struct AwakeStaticAttribute {
  void (*method)();
  bool before_all = false;  // before the first scene is loaded rather than after it
};

namespace AwakeStatic {

class SkipAwakeStatic final : public std::exception {
 public:
  const char* what() const noexcept override { return "by Daxo Settings."; }
};

// The switch for all start-up methods.
bool enabled();
void SetEnabled(bool enabled);

// The first statement of every start-up method: throws SkipAwakeStatic while the switch is off.
void Done();

// Runs the methods of one phase in order. One that is skipped or fails is logged, and the next one runs.
void Run(std::span<const AwakeStaticAttribute> methods, bool before_all);

}  // namespace AwakeStatic
}  // namespace Daxo
