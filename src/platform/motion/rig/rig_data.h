#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/picture.h"

// A number over time. It holds its first value before the first key and its last after the last.
struct RigCurve {
  enum class Blend { Smooth, Linear, Step };
  struct Key {
    float time = 0;
    float value = 0;
    Blend blend = Blend::Smooth;  // of the stretch that follows
  };

  float At(float time) const;

  std::vector<Key> keys;  // at least one
};

struct RigPlacement {
  enum Channel { kX, kY, kAngle, kScaleX, kScaleY, kChannelCount };

  Affine ToAffine() const;
  // Adds the other's offsets and multiplies by its scale.
  RigPlacement ChangedBy(const RigPlacement& change) const;

  std::array<float, kChannelCount> values{0, 0, 0, 1, 1};
};

struct RigAnimation {
  struct Cue {
    float time = 0;
    std::string name;
  };
  struct BoneCurve {
    int bone = 0;
    int channel = 0;
    RigCurve curve;
  };
  struct AlphaCurve {
    int slot = 0;
    RigCurve curve;
  };
  struct Swaps {
    int slot = 0;
    std::vector<Cue> attachments;
  };

  std::string name;
  float length = 0;
  std::vector<BoneCurve> bones;
  std::vector<AlphaCurve> alphas;
  std::vector<Swaps> swaps;
  std::vector<Cue> events;
};

// What a file under resources/rigs/ says, turned from SVG pixels into world units, y up and angles anticlockwise.
struct RigData {
  struct Bone {
    std::string name;
    int parent = -1;  // always an earlier bone
    RigPlacement rest;
  };
  struct Slot {
    std::string name;
    int bone = 0;
    std::string attachment;
    Color tint;
  };
  struct Attachment {
    Picture picture;
    Affine placement;
    Color tint;
  };
  struct Skin {
    std::string name;
    std::vector<std::map<std::string, Attachment, std::less<>>> slots;
  };

  // Read once a launch, when its problems are logged as errors. A missing file gives an empty rig.
  static std::shared_ptr<const RigData> Named(std::string_view name);
  // Leaves out whatever is broken and names it in `problems`.
  static RigData Parse(std::string name, std::string_view json);

  // These give -1 for an unknown name.
  int BoneIndex(std::string_view bone) const;
  int SlotIndex(std::string_view slot) const;
  int SkinIndex(std::string_view skin) const;
  int AnimationIndex(std::string_view animation) const;

  // In that skin or else in the default one; null when neither has it.
  const Attachment* Find(int skin, int slot, std::string_view attachment) const;
  bool AnySkinHas(int slot, std::string_view attachment) const;
  bool HasEvent(std::string_view event) const;

  std::string name;
  std::vector<Bone> bones;
  std::vector<Slot> slots;  // back to front
  std::vector<Skin> skins{{"default"}};
  std::vector<RigAnimation> animations;
  std::vector<std::string> problems;
};
