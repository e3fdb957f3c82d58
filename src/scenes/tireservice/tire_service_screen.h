#pragma once

class Node;

void BuildTireService(Node& screen);
