/*
 * Gives the scene a single camera that clears to black.
 */
#include "scenes/init_scene.h"

#include "platform/render/camera.h"
#include "platform/scene/node.h"

void BuildInitScene(Node& scene) { scene.Child("Camera").Add<Camera>().clearColor = kBlack; }
