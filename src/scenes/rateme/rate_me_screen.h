#pragma once

class Node;

void BuildRateMe(Node& screen);
