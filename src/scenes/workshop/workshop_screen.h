/*
 * Declares the single entry point that fills a screen node with the workshop.
 */
#pragma once

class Node;

void BuildWorkshop(Node& screen);
