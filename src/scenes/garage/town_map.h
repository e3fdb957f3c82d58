#pragma once

class ButtonController;
class Node;

// The map with its fires, pointer and buttons. Gives the button that the small map is.
ButtonController& AddTownMap(Node& screen);
