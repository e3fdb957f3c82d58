#pragma once

class Node;

// The boot scene: black, until the scene loader leaves it.
void BuildInitScene(Node& scene);
