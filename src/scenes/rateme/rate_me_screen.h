#pragma once

class Node;

void BuildRateMe(Node& screen);
// The panel alone, over whatever is on the screen.
void BuildRateMeCanvas(Node& node);
