#pragma once

class Node;

// The cover between screens, with a wheel that spins while a scene loads.
void BuildFadeScreen(Node& cover);
