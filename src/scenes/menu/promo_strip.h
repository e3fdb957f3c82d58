#pragma once

class Node;

// "PromoStrip" in the top left corner: a sign on which the publisher's other apps roll past, and a button for them all.
void AddPromoStrip(Node& screen);
