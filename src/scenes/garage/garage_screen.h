/*
 * Declares the builder that furnishes a node as the garage.
 */
#pragma once

class Node;

void BuildGarage(Node& screen);
