/*
 * Declares the function that fills a node with the fire mission.
 */
#pragma once

class Node;

void BuildFire(Node& screen);
