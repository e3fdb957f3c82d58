#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

// The scenes and templates that the app knows, and those now loaded. A loaded scene is a root node of its name.
namespace Stage {

// A name registered again keeps its index and gets the new builder.
void RegisterScene(std::string name, Builder build);
void RegisterTemplate(std::string name, Builder build);
std::vector<std::string> SceneNames();
std::vector<std::string> TemplateNames();
// The place of a scene in the order of registration, or -1. Scene names ignore case.
int SceneIndex(std::string_view name);
bool HasTemplate(std::string_view name);

// Builds a template as the last child of `parent`; null when there is no such template.
Node* Spawn(std::string_view templateName, Node& parent);

// Replace unloads every other scene and makes the new one active; Beside does neither.
enum class Mode { Replace, Beside };

struct Progress {
  float share = 0;
  bool done = false;
  mutable Event<> completed;
};

// Scenes change at the end of a frame, when none of their code is running: Load at the end of this one, and
// LoadGradually a frame later. These give null when there is no such scene.
std::shared_ptr<const Progress> Load(std::string_view name, Mode mode = Mode::Replace);
std::shared_ptr<const Progress> LoadGradually(std::string_view name, Mode mode = Mode::Replace);
std::shared_ptr<const Progress> Unload(std::string_view name);
// Carries out the requests that are due. The frame calls it, and so does the launch for its first scene.
void ApplyRequests();

// Made at once, beside the others.
Node& CreateEmptyScene(std::string name);
Node* FindScene(std::string_view name);

// When the active scene is unloaded the newest other one takes its place; with none loaded it is a nameless empty one.
Node& ActiveScene();
void SetActiveScene(Node& scene);
// Raised with the old and the new name, after the new scene has woken.
Event<const std::string&, const std::string&>& ActiveSceneChanged();

// What stands under this root survives every change of scene.
Node& Persistent();

// The persistent root, then the loaded scenes.
const std::vector<Node*>& Roots();
// The first match of Node::Find in any root, or null.
Node* Find(std::string_view path);
int NodeCount();
int RoutineCount();

}  // namespace Stage
