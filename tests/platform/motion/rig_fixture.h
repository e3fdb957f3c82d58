/*
 * Builds the small arm that the rig and animator tests share, from a rig description held in the
 * code. Its callbacks turn events, completions and ends into lines of text in one list, so a test
 * can compare what happened and in which order.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/motion/rig.h"
#include "support/harness.h"

// An arm two units long with a white tile in its hand, and a record of all that it reports.
class RigFixture : public testing::Test {
 protected:
  // A hundred file pixels make one unit and file y runs down, so the shoulder stands at (0, 1) and
  // the hand rests at (2, 1).
  static constexpr std::string_view kArm = R"({
    "pictures": "motion/",
    "bones": [{"name": "shoulder", "y": -100}, {"name": "hand", "parent": "shoulder", "x": 200}],
    "slots": [{"name": "Held", "bone": "hand", "attachment": "tile"}],
    "skins": {
      "default": {"Held": {"tile": "tile", "big": {"picture": "/motion/tile", "scaleX": 2, "x": 50}}},
      "Yellow": {"Held": {"tile": {"picture": "tile", "tint": "#ffff00"}}}},
    "animations": {
      "Idle": {"length": 1},
      "Lower": {"length": 1, "bones": {"shoulder": {"angle": [[0, 0, "linear"], [1, 90]]}},
                "events": [[0, "go"], [0.5, "half"], [1, "down"]]},
      "Reach": {"length": 1, "bones": {"hand": {"x": [[0, 0], [0.5, 100, "step"], [1, 300]]}}},
      "Swap": {"length": 1, "slots": {"Held": {"attachment": [[0.25, "big"], [0.5, null]]}}},
      "Dim": {"length": 0, "slots": {"Held": {"alpha": [[0, 0.5]]}}}}})";

  RigFixture() {
    rig.EventReached += [this](const RigPlay&, const std::string& event) { reports.push_back(event); };
    rig.Completed += [this](const RigPlay& play) { reports.push_back("completed " + play.animation + play.tag); };
    rig.Ended += [this](const RigPlay& play) { reports.push_back("ended " + play.animation + play.tag); };
  }

  std::vector<std::string> TakeReports() { return std::exchange(reports, {}); }

  // Members are made in this order: the node needs the active scene and the rig needs the node.
  Harness harness;
  Node& node = Stage::ActiveScene().Child("Arm");
  Rig& rig = node.Add<Rig>(std::make_shared<RigData>(RigData::Parse("arm", kArm)));
  std::vector<std::string> reports;
};
