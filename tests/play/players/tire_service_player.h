/*
 * Plays the tire service through a Harness by reading the state of the screen before it touches
 * anything. Move answers one request, the first it finds: a help image, a panel to pull down, a
 * panel to work, a finger hint or a blinking bolt. PlayUntil repeats it, and Finish does so until
 * the flow stops running. Flow and harness are held by reference, so both must outlive the player.
 */
#pragma once

#include <functional>
#include <stdexcept>

#include "game/service/tireservice/tire_service_flow.h"
#include "support/harness.h"
#include "support/on_screen.h"

// Plays the tire service by touches, doing whatever the hints on the screen ask for.
class TireServicePlayer {
 public:
  TireServicePlayer(Harness& harness, Node& screen) : flow(*screen.Get<TireServiceFlow>()), hands_(harness) {}

  TireServiceFlow& flow;
  // What the child does before she acts on what she sees; by default she takes the usual while.
  std::function<void()> ponder;

  // Follows one hint, or waits a moment when there is none.
  void Move() {
    if (Node* image = HelpImage()) return Bring(*image);
    if (PullDown(*flow.jackControlPanel) || PullDown(*flow.compressorControlPanel)) return;
    if (IsOn(*flow.jackControlPanel)) return WorkJack();
    if (IsOn(*flow.compressorControlPanel)) return PumpTo(50);
    if (const FingerSwipe& hint = *Car().Fingers()[0]; hint.FingerState()) {
      return hands_.Tap(PixelOf(hint.TouchHandler()->GetNode()));
    }
    if (Node* bolt = BlinkingBolt()) return Screw(*bolt);
    hands_.Wait(0.2);
  }

  void PlayUntil(const std::function<bool()>& done) {
    // The goal is asked before the count is looked at, so 600 full moves are allowed, and none is
    // made when the goal already holds.
    for (int moves = 0; !done(); ++moves) {
      if (moves == 600) throw std::runtime_error("The tire service is stuck");
      Move();
    }
  }

  // Until the screen is left.
  void Finish() {
    PlayUntil([this] { return !flow.IsRunning(); });
  }

  // Holds a button of the compressor until the gauge reads so.
  void PumpTo(int percent) {
    const auto& gauge = *flow.compressor->manometer;
    const ControlPanel& box = *flow.compressorControlPanel;
    // The direction is fixed once, from the arrow's angle. At 30 percent with a target of 50, col1
    // is held until Percent() is 50 or more; an arrow at exactly 50 takes col2.
    const bool up = gauge.calculationPercent(gauge.arrow->LocalAngle(), true) < percent;
    hands_.Down(PixelOf((up ? box.col1 : box.col2)->GetNode()));
    hands_.Step(2);
    Await([&] { return up ? gauge.Percent() >= percent : gauge.Percent() <= percent; });
    hands_.Up();
  }

  void Screw(const Node& bolt, double seconds = 1.4) {
    hands_.Down(PixelOf(flow.screwManager->screwdriver2->GetNode()));
    hands_.Move(PixelOf(bolt.Position() + Vec3{0, 0.5f}));
    hands_.Wait(seconds);
    hands_.Up();
    Ponder(0.8);
  }

  TireService_2::Car& Car() const { return static_cast<TireService_2::Car&>(*flow.car); }
  static bool IsOn(const ControlPanel& box) { return box.State() == ControlPanel::ControlState::on; }

  Node* HelpImage() const {
    for (const auto& image : flow.helpImageManager->images) {
      if (image->IsActive()) return image.Get();
    }
    return nullptr;
  }

  Node* BlinkingBolt() const {
    for (const auto& bolt : Car().Bolts()) {
      if (bolt->IsActive() && bolt->Find("Highlight")->Get<Sprite>()->color.a > 0.3f) return bolt.Get();
    }
    return nullptr;
  }

 private:
  void Await(const std::function<bool()>& condition) {
    // The flow may stop while a button is held; that ends the wait too, without a throw.
    const auto over = [&] { return condition() || !flow.IsRunning(); };
    if (!hands_.WaitUntil(over)) throw std::runtime_error("A button of the tire service does nothing");
  }

  void Ponder(double usual) {
    if (ponder) return ponder();
    hands_.Wait(usual);
  }

  void Bring(const Node& image) {
    Ponder(0.8);
    // "bolt_2" gives "bolt", and a name without an underscore stays whole. If no active tool
    // begins with the kind, nothing is dragged and the next Move looks again.
    const std::string kind = image.name.substr(0, image.name.find('_'));
    for (const auto& tool : kind == "bolt" ? flow.boltsOnPanel : flow.controllers) {
      const Node& node = tool->GetNode();
      if (node.IsActive() && node.name.starts_with(kind)) return hands_.Drag(PixelOf(node), PixelOf(image.Position()));
    }
  }

  bool PullDown(const ControlPanel& box) {
    if (box.State() != ControlPanel::ControlState::tryTurnOn) return false;
    Ponder(0.6);
    // The flow may stop during the pondering; true still tells Move that its turn is used up.
    if (!flow.IsRunning()) return true;
    hands_.Drag(PixelOf(box.GetNode().Position()), PixelOf(box.positionForWork->Position() - Vec3{0, 0.3f}));
    return true;
  }

  void WorkJack() {
    const ControlPanel& box = *flow.jackControlPanel;
    hands_.Down(PixelOf((box.helpFingerTop->IsShown() ? box.col1 : box.col2)->GetNode()));
    Await([&] { return !IsOn(box); });
    hands_.Up();
  }

  Harness& hands_;
};
