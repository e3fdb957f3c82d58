/*
 * Turns the JSON text of a rig into RigData, with world units for pixels and indices for names.
 * Bones, slots, skins and animations are read in that order, because each kind looks up names in
 * those before it. A fault found on the way does not stop the reading but adds a line to the rig's
 * problems, with place_ telling where it was. Text that is not JSON leaves the rig empty but for
 * its name, its default skin and the error.
 */
#include <fmt/core.h>

#include <charconv>

#include "platform/motion/rig/rig_data.h"
#include "platform/storage/json.h"

namespace {

struct ChannelFormat {
  std::string_view name;
  // File values are divided by this, and a negative one flips the direction: an angle of 30 in the
  // file becomes -30.
  float filePerWorld;
};

// In the order of RigPlacement::Channel. Files follow the SVGs they are made of: pixels, y down, angles clockwise.
constexpr std::array<ChannelFormat, RigPlacement::kChannelCount> kChannels{
    {{"x", Picture::kPixelsPerUnit}, {"y", -Picture::kPixelsPerUnit}, {"angle", -1}, {"scaleX", 1}, {"scaleY", 1}}};

RigPlacement PlacementOf(const Json& json) {
  RigPlacement placement;
  for (size_t i = 0; i < kChannels.size(); ++i) {
    const Json value = json[kChannels[i].name];
    // A channel that is left out keeps its default, 0 for offsets and angle and 1 for scales.
    if (value.IsNumber()) placement.values[i] = value.Float() / kChannels[i].filePerWorld;
  }
  return placement;
}

class RigParser {
 public:
  explicit RigParser(RigData& rig) : rig_(rig) {}

  void Read(const Json& file) {
    picturePrefix_ = file["pictures"].Text();
    // Lets the file write the folder with or without its last slash.
    if (!picturePrefix_.empty() && !picturePrefix_.ends_with('/')) picturePrefix_ += '/';
    for (const Json& bone : file["bones"].Items()) ReadBone(bone);
    for (const Json& slot : file["slots"].Items()) ReadSlot(slot);
    // The default skin needs a map for each slot even if the file never mentions it, since lookups
    // go through it by slot index.
    rig_.skins.front().slots.resize(rig_.slots.size());
    for (const auto& [name, skin] : file["skins"].Members()) ReadSkin(name, skin);
    // The slots' own attachments can be checked only now that the skins have been read. place_ has
    // moved on since and is set again.
    for (size_t i = 0; i < rig_.slots.size(); ++i) {
      place_ = "slot " + rig_.slots[i].name;
      CheckAttachment(static_cast<int>(i), rig_.slots[i].attachment);
    }
    for (const auto& [name, animation] : file["animations"].Members()) ReadAnimation(name, animation);
  }

 private:
  void Complain(std::string_view fault, std::string_view name) {
    rig_.problems.push_back(fmt::format("{}: {} \"{}\"", place_, fault, name));
  }

  int Known(int index, std::string_view fault, std::string_view name) {
    if (index < 0) Complain(fault, name);
    return index;
  }

  void CheckAttachment(int slot, const std::string& name) {
    // An empty name stands for an empty slot and is no fault. An unknown one is reported, but the
    // caller keeps it.
    if (!name.empty() && !rig_.AnySkinHas(slot, name)) Complain("no attachment", name);
  }

  // "#rrggbb" or "#rrggbbaa".
  Color TintOf(const Json& json) {
    if (!json.HasValue()) return kWhite;
    std::string text = json.Text();
    // Seven characters are a colour without alpha, which is made opaque.
    if (text.size() == 7) text += "ff";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character that is no hex digit. The fixed size keeps the
    // number within 32 bits.
    if (text.size() == 9 && text[0] == '#' && std::from_chars(text.data() + 1, end, rgba, 16).ptr == end) {
      // "#ff800080" splits into the colour ff8000 and an alpha of 128 / 255, about a half.
      return Color::FromHex(rgba >> 8).WithAlpha(static_cast<float>(rgba & 255) / 255);
    }
    Complain("bad tint", json.Text());
    return kWhite;
  }

  void ReadBone(const Json& json) {
    const std::string name = json["name"].Text();
    const std::string parent = json["parent"].Text();
    place_ = "bone " + name;
    // The second bone is kept all the same, but children and curves that use the name get the
    // first.
    if (rig_.BoneIndex(name) >= 0) Complain("a second", name);
    // Searching only the bones read so far keeps parents ahead of their children and rules out
    // circles, even a bone that names itself. With an unknown parent the bone becomes a root.
    const int parentIndex = parent.empty() ? -1 : Known(rig_.BoneIndex(parent), "no earlier bone", parent);
    rig_.bones.push_back({name, parentIndex, PlacementOf(json)});
  }

  void ReadSlot(const Json& json) {
    const std::string name = json["name"].Text();
    const std::string bone = json["bone"].Text();
    place_ = "slot " + name;
    if (rig_.SlotIndex(name) >= 0) Complain("a second", name);
    const int boneIndex = Known(rig_.BoneIndex(bone), "no bone", bone);
    // A slot without a bone is left out, so skins and animations that mention it are reported too.
    if (boneIndex >= 0) rig_.slots.push_back({name, boneIndex, json["attachment"].Text(), TintOf(json["tint"])});
  }

  void ReadSkin(const std::string& name, const Json& json) {
    place_ = "skin " + name;
    // A skin called "default" in the file fills the one that each rig starts with.
    if (rig_.SkinIndex(name) < 0) rig_.skins.push_back({name});
    RigData::Skin& skin = rig_.skins[rig_.SkinIndex(name)];
    skin.slots.resize(rig_.slots.size());
    for (const auto& [slotName, attachments] : json.Members()) {
      const int slot = Known(rig_.SlotIndex(slotName), "no slot", slotName);
      if (slot < 0) continue;
      for (const auto& [key, attachment] : attachments.Members()) skin.slots[slot][key] = AttachmentOf(attachment);
    }
  }

  RigData::Attachment AttachmentOf(const Json& json) {
    // An attachment is either just the name of its picture or an object that can also place and
    // tint it.
    return {PictureOf(json.IsObject() ? json["picture"].Text() : json.Text()), PlacementOf(json).ToAffine(),
            TintOf(json["tint"])};
  }

  // No name is a skin's way to leave out what the default skin shows.
  Picture PictureOf(const std::string& name) {
    if (name.empty()) return {};
    // A leading slash steps out of the rig's own folder: "/common/star" is looked up as
    // "common/star".
    const std::string path = name.starts_with('/') ? name.substr(1) : picturePrefix_ + name;
    if (Picture::Exists(path)) return Picture::Named(path);
    Complain("no picture", path);
    return {};
  }

  void ReadAnimation(const std::string& name, const Json& json) {
    place_ = "animation " + name;
    // The reference holds because no other animation is added before this one is done. A negative
    // length becomes 0.
    RigAnimation& animation = rig_.animations.emplace_back(RigAnimation{name, std::max(json["length"].Float(), 0.0f)});
    for (const auto& [boneName, channels] : json["bones"].Members()) {
      const int bone = Known(rig_.BoneIndex(boneName), "no bone", boneName);
      if (bone >= 0) ReadBoneCurves(animation, bone, channels);
    }
    for (const auto& [slotName, channels] : json["slots"].Members()) {
      const int slot = Known(rig_.SlotIndex(slotName), "no slot", slotName);
      if (slot >= 0) ReadSlotKeys(animation, slot, channels);
    }
    animation.events = CuesOf(json["events"]);
    for (const RigAnimation::Cue& event : animation.events) {
      // The event stays in the list; the problem only says that it lies beyond the end.
      if (event.time > animation.length) Complain("ends before its event", event.name);
    }
  }

  void ReadBoneCurves(RigAnimation& animation, int bone, const Json& channels) {
    for (const auto& [name, keys] : channels.Members()) {
      const auto format = std::ranges::find(kChannels, name, &ChannelFormat::name);
      if (format == kChannels.end()) {
        Complain("no channel", name);
      } else if (!keys.Items().empty()) {
        // The position in kChannels is the channel's number, which is why that table must keep the
        // enum's order.
        const auto channel = static_cast<int>(format - kChannels.begin());
        animation.bones.push_back({bone, channel, CurveOf(keys, format->filePerWorld)});
      }
    }
  }

  void ReadSlotKeys(RigAnimation& animation, int slot, const Json& channels) {
    for (const auto& [name, keys] : channels.Members()) {
      if (name == "attachment") {
        animation.swaps.push_back({slot, CuesOf(keys)});
        for (const RigAnimation::Cue& swap : animation.swaps.back().attachments) CheckAttachment(slot, swap.name);
      } else if (name != "alpha") {
        Complain("no channel", name);
      } else if (!keys.Items().empty()) {
        animation.alphas.push_back({slot, CurveOf(keys, 1)});
      }
    }
  }

  RigCurve CurveOf(const Json& keys, float filePerWorld) {
    RigCurve curve;
    for (const Json& key : keys.Items()) {
      // A key is a list of time, value and blend, and the blend may be left out.
      curve.keys.push_back({key[0].Float(), key[1].Float() / filePerWorld, BlendOf(key[2].Text("smooth"))});
    }
    // RigCurve::At searches by time and needs the keys sorted. A stable sort keeps keys of the
    // same time in file order, so a pair of them makes a jump from the first value to the second.
    std::ranges::stable_sort(curve.keys, {}, &RigCurve::Key::time);
    return curve;
  }

  RigCurve::Blend BlendOf(const std::string& name) {
    if (name == "linear") return RigCurve::Blend::Linear;
    if (name == "step") return RigCurve::Blend::Step;
    if (name != "smooth") Complain("no blend", name);
    return RigCurve::Blend::Smooth;
  }

  static std::vector<RigAnimation::Cue> CuesOf(const Json& keys) {
    std::vector<RigAnimation::Cue> cues;
    for (const Json& key : keys.Items()) cues.push_back({key[0].Float(), key[1].Text()});
    std::ranges::stable_sort(cues, {}, &RigAnimation::Cue::time);
    return cues;
  }

  RigData& rig_;
  std::string picturePrefix_;
  // What is being read, as the start of each problem. It has to be set before anything that may
  // complain.
  std::string place_;
};

}  // namespace

RigData RigData::Parse(std::string name, std::string_view json) {
  RigData rig{.name = std::move(name)};
  std::string error;
  if (const auto file = Json::TryParse(json, &error)) {
    RigParser(rig).Read(*file);
  } else {
    rig.problems.push_back(error);
  }
  return rig;
}
