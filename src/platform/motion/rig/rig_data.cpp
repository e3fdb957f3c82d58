/*
 * Looks up the parts of a rig by name, samples its curves and combines placements. Named reads a
 * file on the first request and hands the same const data to later callers. Parts refer to each
 * other by index into the vectors here, so their order must not change once a rig is read.
 */
#include "platform/motion/rig/rig_data.h"

#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/storage/resources.h"

namespace {

struct LoadedRigs {
  std::map<std::string, std::shared_ptr<const RigData>, std::less<>> byName;
};

template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
  // The first match wins, so a later part of the same name cannot be reached by name.
  const auto found = std::ranges::find(items, name, &T::name);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

RigData Read(const std::string& name) {
  if (const auto json = Resources::Read("rigs/" + name + ".json")) return RigData::Parse(name, *json);
  return {.name = name, .problems = {"there is no such file"}};
}

}  // namespace

float RigCurve::At(float time) const {
  // Finds the first key after `time`; of several keys at the same moment, the last one counts.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end() || last.blend == Blend::Step) return last.value;
  // The next key is strictly later than the last one, so this never divides by zero. Between keys
  // at 1 and 3, time 1.5 gives a share of 0.25, which Smooth turns into about 0.16.
  const float share = (time - last.time) / (next->time - last.time);
  return Lerp(last.value, next->value, last.blend == Blend::Linear ? share : share * share * (3 - 2 * share));
}

Affine RigPlacement::ToAffine() const {
  return Affine::From({values[kX], values[kY]}, values[kAngle], {values[kScaleX], values[kScaleY]});
}

RigPlacement RigPlacement::ChangedBy(const RigPlacement& change) const {
  RigPlacement changed = *this;
  for (const Channel channel : {kX, kY, kAngle}) changed.values[channel] += change.values[channel];
  for (const Channel channel : {kScaleX, kScaleY}) changed.values[channel] *= change.values[channel];
  return changed;
}

std::shared_ptr<const RigData> RigData::Named(std::string_view name) {
  // A file that could not be read leaves its empty rig here as well, so its problems are logged
  // once and not for each figure.
  auto& data = PerLaunch<LoadedRigs>().byName[std::string(name)];
  if (!data) {
    data = std::make_shared<RigData>(Read(std::string(name)));
    for (const std::string& problem : data->problems) Log::Error("Rig {}: {}", name, problem);
  }
  return data;
}

int RigData::BoneIndex(std::string_view bone) const { return IndexOf(bones, bone); }
int RigData::SlotIndex(std::string_view slot) const { return IndexOf(slots, slot); }
int RigData::SkinIndex(std::string_view skin) const { return IndexOf(skins, skin); }
int RigData::AnimationIndex(std::string_view animation) const { return IndexOf(animations, animation); }

const RigData::Attachment* RigData::Find(int skin, int slot, std::string_view attachment) const {
  // Skin 0 is the default. An entry with an empty picture counts as found, which lets a skin hide
  // what the default shows.
  for (const int each : {skin, 0}) {
    const auto& attachments = skins[each].slots[slot];
    if (const auto found = attachments.find(attachment); found != attachments.end()) return &found->second;
  }
  return nullptr;
}

bool RigData::AnySkinHas(int slot, std::string_view attachment) const {
  // Relies on every skin having one map per slot, which the parser sees to.
  return std::ranges::any_of(skins, [&](const Skin& skin) { return skin.slots[slot].contains(attachment); });
}

bool RigData::HasEvent(std::string_view event) const {
  return std::ranges::any_of(animations, [&](const RigAnimation& each) { return IndexOf(each.events, event) >= 0; });
}
