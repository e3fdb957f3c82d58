#pragma once

class Surface;

// Draws one whole frame: the world through each camera, then what lies on the screen itself. A surface of another size
// than the display's gets the same view, stretched.
void DrawStage(Surface& surface);
