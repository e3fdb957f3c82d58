/*
 * Reads the app's bundle and store id from a JSON resource and keeps them in per-launch state,
 * which data() fills through Load().
 */
#include "framework/basement/utils/identifier_ios.h"

#include "framework/basement/utils/catched_exception.h"
#include "platform/core/per_launch.h"
#include "platform/storage/json.h"
#include "platform/storage/resources.h"

namespace Daxo::IdentifierIOS {
namespace {

constexpr char kName[] = "IdentifierIOS";

struct State {
  const Data data = Load();
};

}  // namespace

const Data& data() { return PerLaunch<State>().data; }

Data Load() {
  const std::optional<std::string> text = Resources::Text(kName);
  Json json;
  // If parsing throws, the failure is logged and json keeps its default value, so both fields come
  // out empty.
  if (text) Utils::Try(kName, [&] { json = Json::Parse(*text); });
  return {json["bundle"].Text(), json["id"].Text()};
}

}  // namespace Daxo::IdentifierIOS
