/*
 * Declares the function that fills a node with the car wash.
 */
#pragma once

class Node;

void BuildCarWash(Node& screen);
