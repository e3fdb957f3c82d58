/*
 * Declares a builder that fills a node its caller already owns.
 */
#pragma once

class Node;

void BuildRoad(Node& screen);
