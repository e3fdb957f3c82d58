#pragma once

class Node;

// The one scene in which the whole game is played: the camera, the shell and its twelve screens.
void BuildMainMenu(Node& scene);
