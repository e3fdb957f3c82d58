#pragma once

class RoadLocation;

// Gives the road what it spawns, and the effects and sounds of running into them.
void AddRoadObjects(RoadLocation& road);
