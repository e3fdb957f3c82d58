/*
 * Runs the repair of a car as a queue of text tasks. The car's order fills the queue; after a
 * short wait each task shows its hint image and the tool panel, and the matching tool dropped near
 * the image begins the work, whose end asks for the next task. Changes of scene wait for a fade:
 * the name given to Fade_Screen comes back in FadeHandler when the screen is black. Connect must
 * have found the car before an order is handled, and Destroy and Reset need that car as well.
 */
#include "game/service/tireservice/tire_service_flow.h"

#include "game/shell/narrator.h"
#include "platform/core/log.h"
#include "platform/motion/tweens.h"
#include "platform/storage/text.h"

using Daxo::AudioController;
using Daxo::Utils::NameOf;
using TireService_2::CarSides;
using TireService_2::TypeDamage;

namespace {

constexpr float kDropRadius = 2;
constexpr float kDepartureDelay = 1.5f;
constexpr std::size_t kWheelsOnASide = 2;

// Flipping the sign of x means that a second call restores the node.
void Mirror(Node& node) { node.SetScale(node.Scale() * Vec2{-1, 1}); }

}  // namespace

void TireServiceFlow::OnEnabled() {
  Narrator::Say(AudioController::PlayRandom({"n-8", "n-9"}).Group(Daxo::StreamGroup::VOICE));
  Trace("The tire service opens");
  for (const auto& tool : controllers) tool->ObjTouchUp += {this, &TireServiceFlow::ControllerHandler};
  fadeScreen->ScreenIsBlack += {this, &TireServiceFlow::FadeHandler};
  car->Order += {this, &TireServiceFlow::MakeOrder};
  toolsPanel->ShowPanelEvent += {this, &TireServiceFlow::PanelShowed};
}

void TireServiceFlow::OnDisabled() {
  Trace("The tire service closes");
  for (const auto& tool : controllers) tool->ObjTouchUp.RemoveAllOf(*this);
  fadeScreen->ScreenIsBlack.RemoveAllOf(*this);
  car->Order.RemoveAllOf(*this);
  car->CarLeft.RemoveAllOf(*this);
  toolsPanel->ShowPanelEvent.RemoveAllOf(*this);
}

void TireServiceFlow::Connect() {
  using TireService_2::Car;
  // The cast gives null for another kind of car; then nothing below is subscribed, and Destroy
  // returns at once for the same reason.
  currentCar = dynamic_cast<Car*>(car.Get());
  if (!currentCar) return Log::Error("The tire service needs a car of its own kind");

  jack->ControlPanel().ButtonPress += {currentCar, &Car::StartJackControl};
  jack->ControlPanel().ButtonUp += {currentCar, &Car::StopJackControl};
  // These two events are reached through the class and not through currentCar, so Destroy must
  // remove this flow from them explicitly.
  Car::CarLifted() += {this, &TireServiceFlow::jackLiftedCar};
  Car::CarDown() += {this, &TireServiceFlow::jackPutDownCar};
  screwManager->ScrewedBolt += {this, &TireServiceFlow::ScreweBolt};
  screwManager->WorkFiniched += {this, &TireServiceFlow::ScrewdriverFinishedWorking};
  // The screw manager gets its hint images through this hook, which holds a Ref to the flow until
  // Destroy clears it.
  screwManager->ShowTask = [flow = Ref(*this)](const std::string& task) { return flow->ShowTask(task); };
  compressor->WheelNormal += {this, &TireServiceFlow::FinishedPumping};
  worker->TakeWheelEvent += {this, &TireServiceFlow::ChangedWheel_2};
  worker->PutWheelEvent += {this, &TireServiceFlow::ChangedWheel_3};
  for (const auto& hint : currentCar->Fingers()) {
    hint->TouchHandler()->ObjTouchUp += {this, &TireServiceFlow::ChangedWheel_1};
  }
}

// Undoes Connect and must run while currentCar is still set, because the jack's buttons and the
// finger hints are found through it.
void TireServiceFlow::Destroy() {
  if (!currentCar) return;
  jack->ControlPanel().ButtonPress.RemoveAllOf(*currentCar);
  jack->ControlPanel().ButtonUp.RemoveAllOf(*currentCar);
  TireService_2::Car::CarLifted().RemoveAllOf(*this);
  TireService_2::Car::CarDown().RemoveAllOf(*this);
  screwManager->ScrewedBolt.RemoveAllOf(*this);
  screwManager->WorkFiniched.RemoveAllOf(*this);
  screwManager->ShowTask = nullptr;
  compressor->WheelNormal.RemoveAllOf(*this);
  worker->TakeWheelEvent.RemoveAllOf(*this);
  worker->PutWheelEvent.RemoveAllOf(*this);
  for (const auto& hint : currentCar->Fingers()) hint->TouchHandler()->ObjTouchUp.RemoveAllOf(*this);
}

// Also needs currentCar. The queue is emptied here, so a pending StartNextTask must have been
// cancelled before.
void TireServiceFlow::Reset() {
  damagesQueue = {};
  liftCar = awaitsTool_ = false;
  // The picture tells whether the left side is showing; one more swap brings picture, car and
  // background back together.
  if (backGround->picture != backGround_1) ChangeBackGround_2();
  ShowCloseUp(false);
  helpImageManager->HideAllImages();
  currentCar->Reset();
  toolsPanel->Reset();
  jack->Reset();
  compressor->Reset();
  screwManager->Reset();
}

void TireServiceFlow::MakeOrder() {
  Trace("MakeOrder");
  createQueue();
  NewTask();
}

// Queues two tasks for the right side and then two for the left. On each side the front wheel goes
// first if it is BlowAway or Broken, otherwise the back one does. With a Normal right front and a
// Broken right back, the queue starts with rightSide_backWheel_Broken, followed by
// rightSide_frontWheel_Normal.
void TireServiceFlow::createQueue() {
  using enum CarSides;
  const auto& damages = currentCar->ListDamages();
  for (auto [first, second] :
       {std::pair{rightSide_frontWheel, rightSide_backWheel}, std::pair{leftSide_frontWheel, leftSide_backWheel}}) {
    if (damages[first] != TypeDamage::BlowAway && damages[first] != TypeDamage::Broken) std::swap(first, second);
    for (const CarSides wheel : {first, second}) damagesQueue.push(NameOf(wheel) + "_" + NameOf(damages[wheel]));
  }
}

void TireServiceFlow::NewTask() {
  if (damagesQueue.empty()) {
    Trace("## GameOver");
    return fadeScreen->Fade_Screen("GameOver");
  }
  // An order queues four tasks, so exactly two left means that the right side is done. Sizes 4, 3
  // and 1 cause no change of side. This holds only while Normal wheels are queued too.
  const bool changesSide = damagesQueue.size() == kWheelsOnASide;
  if (changesSide) {
    Trace(fmt::format("damagesQueue.Count={}", damagesQueue.size()));
    fadeScreen->Fade_Screen("backGround");
  }
  toolsPanel->ReturnItemOnPanel("");
  // The wait is a second longer when the side changes, as the fade has just begun. It is kept in
  // twn so that it can be killed on leaving.
  twn = Tweens::RealDelay(this, changesSide ? 2 : 1, {this, &TireServiceFlow::StartNextTask});
}

// Relies on NewTask having found the queue not empty, since front and pop on an empty queue are
// undefined.
void TireServiceFlow::StartNextTask() {
  currentDamage = damagesQueue.front();
  damagesQueue.pop();
  Trace(fmt::format("в твіні damagesQueue.Count={}", damagesQueue.size()));
  infoCurrentDamage = Strings::Split(currentDamage, '_');
  const bool sound = Damage() == "Normal";
  Trace(fmt::format("### якщо infoCurrentDamage[2] ={}{}", Damage(), sound ? " -> New Task()" : ""));
  // A Normal wheel needs no tool, but it goes back through NewTask so that the change of side and
  // the end of the queue are still noticed.
  if (sound) return NewTask();

  toolsPanel->ShowPanel("");
  jack->TurnOffHandler(false);
  // ShowTask also sets currentTool, which the drop check and the mirroring below depend on.
  currentHelpImageTransform = ShowTask(currentDamage);
  awaitsTool_ = true;
  Trace("->//PlayAudio");
  PlayAudio();

  Node& machine = compressor->GetNode();
  // Compares only the signs of x: a compressor at 1 and an image at -1 face different ways, so the
  // machine is flipped to -1.
  if (currentTool == "compressor" && (machine.Scale().x < 0) != (currentHelpImageTransform->Scale().x < 0)) {
    Mirror(machine);
  }
}

// Chooses the tool and the image from the task's parts. rightSide_frontWheel_Broken gives
// jack_rightSide, rightSide_frontWheel_BlowAway gives compressor_rightSide_frontWheel, and a task
// beginning with bolt keeps only its second part as the place. A task of a single part throws at
// the first at call.
Ref<Node> TireServiceFlow::ShowTask(const std::string& task) {
  const auto parts = Strings::Split(task, '_');
  const bool front = parts.at(1) == "frontWheel";
  std::string place = parts[0];
  if (parts[0] == "bolt") {
    currentTool = "bolt";
    place = parts[1];
  } else if (parts.at(2) == "Broken" || parts[2] == "Wheel") {
    currentTool = "jack";
    // The pivot is the end opposite to the wheel being changed.
    currentCar->SetPivot(front ? "back" : "front");
  } else {
    currentTool = "compressor";
    place += "_" + parts[1];
    currentCar->SetFlatTireFrontWheel(front);
  }
  return helpImageManager->ShowImage(currentTool + "_" + place);
}

void TireServiceFlow::PlayAudio() {
  if (Damage() == "Wheel") {
    const std::string& missing = infoCurrentDamage.at(3);
    // The fourth part is the number of missing bolts: 1 gives n-64, 2 gives n-63, and any other
    // text n-62.
    const char* count = missing == "1" ? "n-64" : missing == "2" ? "n-63" : "n-62";
    Narrator::Say(AudioController::Play({"n-61", count}).Intervals({0, 0.05f}).Group(Daxo::StreamGroup::VOICE));
  } else if (Damage() == "Broken") {
    Narrator::Say("n-60", Daxo::StreamGroup::FX);
  } else {
    const bool flat = Damage() == "BlowAway";
    compressorControlPanel->ShowHelpFinger(flat ? "top" : "bottom");
    Narrator::Say(flat ? "n-59" : "n-58", Daxo::StreamGroup::FX);
  }
}

// HidePanel and Panel::Reset switch dragging off, so it is allowed again only once the panel has
// finished sliding in.
void TireServiceFlow::PanelShowed() {
  for (const auto& tool : controllers) {
    tool->SwitchDrag(true);
    tool->SwitchTurnBack(true);
  }
}

// Accepts a drop only while a task is waiting, only from the tool it names, and only nearer than 2
// units to the hint image; other drops change nothing here.
void TireServiceFlow::ControllerHandler(SpriteTouchHandler& obj) {
  if (!awaitsTool_ || obj.GetNode().name != currentTool) return;
  Vec3 place = currentHelpImageTransform->Position();
  if (FlatDistance(obj.GetNode().Position(), place) >= kDropRadius) return;

  awaitsTool_ = false;
  helpImageManager->HideImage(currentHelpImageTransform->name);
  AudioController::PlaySound("donkrat 2");
  // Naming the tool leaves it in place while the panel and the other tools slide away.
  toolsPanel->HidePanel(currentTool);
  if (currentTool == "jack") {
    PlaceJack();
    place.z = 0.5f;
  } else {
    // The damage text is converted to a WheelState, so the two sets of names must agree for
    // compressor tasks.
    compressor->Switch(true, Daxo::Utils::ToEnum<WheelState>(Damage()));
  }
  obj.MoveTo(place);
}

void TireServiceFlow::FinishedPumping() {
  // The wheel state passed here has no effect, as Switch reads it only when turning on.
  compressor->Switch(false, WheelState::Normal);
  currentCar->EndSwelling();
  Trace("FinishedPumping");
  WheelRepaired();
  NewTask();
}

// Each branch answers one name passed to Fade_Screen; an unknown name is only traced.
void TireServiceFlow::FadeHandler(const std::string& supplicant) {
  Trace("supplicant:" + supplicant);
  if (supplicant == "backGround") {
    currentCar->AssignDamageNextSide();
    ChangeBackGround_2();
  } else if (supplicant == "changeWheel") {
    OpenCloseUp();
  } else if (supplicant == "overChangeWheel") {
    CloseCloseUp();
  } else if (supplicant == "GameOver") {
    toolsPanel->ReturnItemOnPanel("");
    // Undoes the swap made halfway through the order, so the car faces its first way again before
    // it leaves.
    ChangeBackGround_2();
    currentCar->HappyDriverInCar();
    CarRepaired();
    // This is a virtual call, so a subclass can add to the departure before the code below runs.
    CarMoveAway();
  }
}

void TireServiceFlow::ChangeBackGround_2() {
  backGround->picture = backGround->picture == backGround_1 ? backGround_2 : backGround_1;
  Mirror(*currentCar->CarTransform());
  Mirror(backGround->GetNode());
}

void TireServiceFlow::CarMoveAway() {
  Narrator::Say("n-24", Daxo::StreamGroup::FX);
  currentCar->DriverWaving();
  Tweens::RealDelay(this, kDepartureDelay, {this, &TireServiceFlow::DriveOff});
}
