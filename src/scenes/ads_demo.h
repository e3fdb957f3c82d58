#pragma once

class Node;

// The mediation test panel, as a scene for testers. Nothing in the game leads to it.
void BuildAdsDemo(Node& scene);
