/*
 * Keeps the registered scene and template builders, and queues loads and unloads until
 * ApplyRequests carries them out. The caller and the queued request share one Progress, through
 * which the caller can watch it finish. Each loaded scene is a root of the Tree beside the
 * persistent one, which is made first so that it heads the list of roots. The active scene is held
 * as a Ref, and ActiveScene chooses another when it is gone.
 */
#include "platform/scene/stage.h"

#include <cctype>
#include <map>

#include "platform/core/per_launch.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/tree.h"

namespace Stage {
namespace {

struct SceneEntry {
  std::string name;
  Builder build;
};

struct Request {
  std::function<void()> apply;
  // How many calls of ApplyRequests to let pass before this one is applied.
  int framesToWait = 0;
  std::shared_ptr<Progress> progress;
};

struct State {
  std::vector<SceneEntry> scenes;
  // std::less<> lets a string_view be looked up without building a string. Unlike scene names,
  // template names are case-sensitive.
  std::map<std::string, Builder, std::less<>> templates;
  std::vector<Request> requests;
  Ref<Node> persistent;
  Ref<Node> active;
  // The name last reported, kept apart because the old node may already be deleted when the change
  // is raised.
  std::string activeName;
  Event<const std::string&, const std::string&> activeChanged;
};

bool SameName(std::string_view a, std::string_view b) {
  // tolower needs a value that fits an unsigned char, so a negative char has to be converted
  // first.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::vector<Node*> LoadedScenes() {
  std::vector<Node*> scenes = Roots();
  std::erase(scenes, &Persistent());
  return scenes;
}

void LoadNow(const SceneEntry& entry, Mode mode) {
  Tree& tree = PerLaunch<Tree>();
  if (mode == Mode::Replace) {
    for (Node* old : LoadedScenes()) old->Destroy();
    // Done at once, so the old scenes are gone before the new one is built.
    tree.DestroyPending();
  }
  Persistent();
  Node& root = tree.AddRoot(entry.name);
  // Set before the builder runs, so code in it that asks for the active scene gets the new root.
  // That root stays dormant until Activate, so nothing in it wakes half-built.
  if (mode == Mode::Replace) PerLaunch<State>().active = root;
  Guarded([&] { entry.build(root); });
  tree.Activate(root);
}

void ReportActiveScene() {
  State& state = PerLaunch<State>();
  const std::string name = ActiveScene().name;
  state.activeChanged.RaiseGuarded(std::exchange(state.activeName, name), name);
}

std::shared_ptr<const Progress> Enqueue(std::function<void()> apply, int framesToWait) {
  return PerLaunch<State>()
      .requests.emplace_back(Request{std::move(apply), framesToWait, std::make_shared<Progress>()})
      .progress;
}

std::shared_ptr<const Progress> RequestLoad(std::string_view name, Mode mode, int framesToWait) {
  const int index = SceneIndex(name);
  if (index < 0) return nullptr;
  // The entry is copied, so registering the name again does not change a load that is already
  // queued.
  return Enqueue([entry = PerLaunch<State>().scenes[index], mode] { LoadNow(entry, mode); }, framesToWait);
}

int CountBelow(const Node& node) {
  int count = 0;
  for (const Node* child : node.Children()) count += 1 + CountBelow(*child);
  return count;
}

}  // namespace

void RegisterScene(std::string name, Builder build) {
  auto& scenes = PerLaunch<State>().scenes;
  // Case is ignored, so registering "main" after "Main" overwrites that entry, spelling included.
  const int index = SceneIndex(name);
  (index < 0 ? scenes.emplace_back() : scenes[index]) = {std::move(name), std::move(build)};
}

void RegisterTemplate(std::string name, Builder build) {
  PerLaunch<State>().templates[std::move(name)] = std::move(build);
}

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const SceneEntry& entry : PerLaunch<State>().scenes) names.push_back(entry.name);
  return names;
}

std::vector<std::string> TemplateNames() {
  std::vector<std::string> names;
  for (const auto& [name, build] : PerLaunch<State>().templates) names.push_back(name);
  return names;
}

int SceneIndex(std::string_view name) {
  const auto& scenes = PerLaunch<State>().scenes;
  const auto match = std::ranges::find_if(scenes, [&](const SceneEntry& entry) { return SameName(entry.name, name); });
  return match == scenes.end() ? -1 : static_cast<int>(match - scenes.begin());
}

bool HasTemplate(std::string_view name) { return PerLaunch<State>().templates.contains(name); }

Node* Spawn(std::string_view templateName, Node& parent) {
  const auto& templates = PerLaunch<State>().templates;
  const auto match = templates.find(templateName);
  if (match == templates.end()) return nullptr;
  // "ui/Button" gives a node named Button. Without a slash rfind returns npos, and npos + 1 wraps
  // to 0, so the whole name is used.
  return &parent.Spawn(std::string(templateName.substr(templateName.rfind('/') + 1)), match->second);
}

std::shared_ptr<const Progress> Load(std::string_view name, Mode mode) { return RequestLoad(name, mode, 0); }
std::shared_ptr<const Progress> LoadGradually(std::string_view name, Mode mode) { return RequestLoad(name, mode, 1); }

std::shared_ptr<const Progress> Unload(std::string_view name) {
  const Ref<Node> scene = FindScene(name);
  if (!scene) return nullptr;
  const auto unload = [scene] {
    // The scene may have gone since the request was made; the request then still completes.
    if (scene) scene->Destroy();
    PerLaunch<Tree>().DestroyPending();
  };
  return Enqueue(unload, 0);
}

void ApplyRequests() {
  State& state = PerLaunch<State>();
  // The queue is taken out first, so requests made by callbacks in this loop wait for the next
  // call.
  for (Request& request : std::exchange(state.requests, {})) {
    // LoadGradually queues with 1: the first call sets the share to a half and queues it again,
    // the second finds 0 and applies it.
    if (request.framesToWait-- > 0) {
      request.progress->share = 0.5f;
      state.requests.push_back(std::move(request));
      continue;
    }
    const Ref<Node> activeBefore = state.active;
    request.apply();
    request.progress->share = 1;
    request.progress->done = true;
    if (activeBefore != &ActiveScene()) ReportActiveScene();
    request.progress->completed.RaiseGuarded();
  }
}

Node& CreateEmptyScene(std::string name) {
  Persistent();
  Node& root = PerLaunch<Tree>().AddRoot(std::move(name));
  PerLaunch<Tree>().Activate(root);
  return root;
}

Node* FindScene(std::string_view name) {
  for (Node* scene : LoadedScenes()) {
    if (SameName(scene->name, name)) return scene;
  }
  return nullptr;
}

Node& ActiveScene() {
  Ref<Node>& active = PerLaunch<State>().active;
  if (!active) {
    const std::vector<Node*> scenes = LoadedScenes();
    // AddRoot appends, so the last scene is the newest.
    active = scenes.empty() ? &CreateEmptyScene("") : scenes.back();
  }
  return *active;
}

void SetActiveScene(Node& scene) {
  if (std::exchange(PerLaunch<State>().active, scene) != &scene) ReportActiveScene();
}

Event<const std::string&, const std::string&>& ActiveSceneChanged() { return PerLaunch<State>().activeChanged; }

Node& Persistent() {
  Ref<Node>& persistent = PerLaunch<State>().persistent;
  if (!persistent) {
    persistent = PerLaunch<Tree>().AddRoot("Persistent");
    PerLaunch<Tree>().Activate(*persistent);
  }
  return *persistent;
}

const std::vector<Node*>& Roots() {
  Persistent();
  return PerLaunch<Tree>().Roots();
}

Node* Find(std::string_view path) {
  for (const Node* root : Roots()) {
    if (Node* match = root->Find(path)) return match;
  }
  return nullptr;
}

int NodeCount() {
  int count = 0;
  // CountBelow leaves out the node it is given, so the roots themselves are not counted.
  for (const Node* root : Roots()) count += CountBelow(*root);
  return count;
}

int RoutineCount() { return PerLaunch<RoutineRunner>().LiveCount(); }

}  // namespace Stage
