#include "platform/device/plugins.h"

#include <map>

#include "platform/core/per_launch.h"
#include "platform/storage/text.h"

namespace {

struct PluginState {
  std::map<std::string, Plugins::Condition> conditions;
  std::function<void(const std::string&)> observer;
};

Plugins::Condition& ConditionOf(std::string_view plugin) {
  // A plugin asked about for the first time gets a value-initialized entry, which is
  // Condition::Working.
  return PerLaunch<PluginState>().conditions[std::string(plugin)];
}

PluginError NoSuchClass(std::string_view plugin) { return PluginError("no such class: " + std::string(plugin)); }

}  // namespace

namespace Plugins {

void SetCondition(std::string_view plugin, Condition condition) { ConditionOf(plugin) = condition; }

bool Exists(std::string_view plugin) {
  return ConditionOf(plugin) == Condition::Working || ConditionOf(plugin) == Condition::Failing;
}

bool LookUp(std::string_view plugin) {
  // Missing throws here, while Hollow goes on to return false.
  if (ConditionOf(plugin) == Condition::Missing) throw NoSuchClass(plugin);
  return Exists(plugin);
}

void Enter(std::string_view plugin, std::string_view method, const PluginArguments& arguments) {
  // There is no class to call in either case, so Hollow throws here just as Missing does.
  if (!Exists(plugin)) throw NoSuchClass(plugin);
  const std::string call = std::string(plugin).append(".").append(method);
  if (const auto& observer = PerLaunch<PluginState>().observer) {
    std::vector<std::string> texts;
    for (const Json& argument : arguments) texts.push_back(argument.Write());
    observer(call + "(" + Strings::Join(texts, ", ") + ")");
  }
  // Comes after the observer, so that a failing call is still heard.
  if (ConditionOf(plugin) == Condition::Failing) throw PluginError(call + " failed");
}

void SetObserver(std::function<void(const std::string&)> observer) {
  PerLaunch<PluginState>().observer = std::move(observer);
}

}  // namespace Plugins
