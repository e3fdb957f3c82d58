#pragma once

class Node;
class TireServiceFlow;

void BuildTireService(Node& screen);
// The hall with its car and tools, for a manager on `screen`. The scene must have its main camera already.
void BuildTireHall(Node& screen, TireServiceFlow& flow);
