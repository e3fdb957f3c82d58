/*
 * Declares the function that fills a node with the dressing game.
 */
#pragma once

class Node;

void BuildDressUp(Node& screen);
