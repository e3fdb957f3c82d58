#pragma once

class Node;

// The treasure chest that a launch from the notification leads through.
void BuildChestScene(Node& scene);
