#pragma once

class Node;

void BuildMenu(Node& screen);

// The screens that are only a picture.
void BuildSplash(Node& screen);
void BuildChoiceApparatus(Node& screen);
void BuildForest(Node& screen);
