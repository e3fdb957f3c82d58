#include "framework/basement/agents/awake_static.h"

#include "platform/core/guarded.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"

namespace Daxo::AwakeStatic {
namespace {

struct State {
  bool enabled = true;
};

}  // namespace

bool enabled() { return PerLaunch<State>().enabled; }
void SetEnabled(bool enabled) { PerLaunch<State>().enabled = enabled; }

void Done() {
  if (!enabled()) throw SkipAwakeStatic();
}

void Run(std::span<const AwakeStaticAttribute> methods, bool before_all) {
  for (const AwakeStaticAttribute& marked : methods) {
    if (marked.before_all != before_all) continue;
    try {
      marked.method();
    } catch (const SkipAwakeStatic& skip) {
      Log::Debug(skip.what());
    } catch (...) {
      LogCurrentException();
    }
  }
}

}  // namespace Daxo::AwakeStatic
