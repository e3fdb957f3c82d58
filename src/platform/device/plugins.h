#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/json.h"

class PluginError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using PluginArguments = std::vector<Json>;

// What the stand-ins for a phone's native plugins share. A plugin goes by its class name.
namespace Plugins {

enum class Condition {
  Working,
  Missing,  // Looking the class up throws.
  Hollow,   // Looking it up quietly finds no real class.
  Failing,  // Every call throws.
};

void SetCondition(std::string_view plugin, Condition condition);
bool Exists(std::string_view plugin);
// As Exists, but a missing class throws PluginError.
bool LookUp(std::string_view plugin);

// A stand-in begins every call with this. It throws PluginError unless the plugin is working.
void Enter(std::string_view plugin, std::string_view method, const PluginArguments& arguments = {});

// Hears each call as `plugin.method(arguments as JSON)`.
void SetObserver(std::function<void(const std::string& call)> observer);

}  // namespace Plugins
