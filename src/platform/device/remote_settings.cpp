/*
 * Loads the settings file into state kept per launch and answers typed lookups from it, with the
 * caller's fallback passed to the conversion.
 */
#include "platform/device/remote_settings.h"

#include "platform/core/per_launch.h"
#include "platform/storage/settings_file.h"

namespace RemoteSettings {
namespace {

Json Fetch() { return LoadSettingsFile("RemoteSettings"); }

struct State {
  Json values = Fetch();
  Event<> updated;
};

Json Value(std::string_view key) { return PerLaunch<State>().values[key]; }

}  // namespace

bool GetBool(std::string_view key, bool fallback) { return Value(key).Bool(fallback); }
int GetInt(std::string_view key, int fallback) { return Value(key).Int(fallback); }
std::string GetText(std::string_view key, std::string_view fallback) { return Value(key).Text(fallback); }

void Update() {
  // The values are replaced before the event is raised, so a listener reads the new ones.
  PerLaunch<State>().values = Fetch();
  Updated().RaiseGuarded();
}

Event<>& Updated() { return PerLaunch<State>().updated; }

}  // namespace RemoteSettings
