/*
 * Declares a builder that turns an existing node into a message line.
 */
#pragma once

class Node;

void BuildServiceMessage(Node& line);
