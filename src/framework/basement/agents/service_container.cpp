#include "framework/basement/agents/service_container.h"

#include "framework/basement/views/canvas_constructor.h"
#include "platform/core/per_launch.h"
#include "platform/scene/stage.h"
#include "platform/ui/touch/router.h"

namespace Daxo::ServiceContainer {
namespace {

// One below the highest, which leaves a place for a full-screen ad.
constexpr int kCanvasSortOrder = 32766;

struct State {
  Ref<Node> container;
  Ref<Node> canvas_container;
};

// Has fingers on any canvas handed to its widgets.
class UiInput final : public Component {
  void OnWake() override { ui::RouteTouches(); }
};

}  // namespace

Node& gameObject() {
  Ref<Node>& container = PerLaunch<State>().container;
  if (!container) {
    container = Stage::Persistent().Child("ServiceContainer");
    container->Child("EventSystem").Add<UiInput>();
  }
  return *container;
}

Node& canvas() {
  Ref<Node>& canvasNode = PerLaunch<State>().canvas_container;
  if (!canvasNode) {
    ui::Canvas& made = CanvasConstructor::CreateCanvas("ServiceCanvas", ui::Canvas::Mode::Overlay, gameObject());
    made.sortOrder = kCanvasSortOrder;
    canvasNode = made.GetNode();
  }
  return *canvasNode;
}

Node* Instantiate(std::string_view templateName) { return Stage::Spawn(templateName, gameObject()); }

Node* InstantiateUI(std::string_view templateName, bool add_beginning) {
  Node* copy = Stage::Spawn(templateName, canvas());
  if (copy && add_beginning) copy->SetSiblingIndex(0);
  return copy;
}

}  // namespace Daxo::ServiceContainer
