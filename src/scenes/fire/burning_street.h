#pragma once

class FireLocation;
class Node;

// The animals share this order with the ladder, so that depth alone brings one in front of it.
inline constexpr int kRescueOrder = 10;

// The houses with their windows, and what the mission deals out among them.
void AddBurningStreet(Node& screen, FireLocation& mission);
