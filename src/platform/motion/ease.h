#pragma once

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutExpo, InOutExpo, OutBack, OutBounce, InOutBounce };

// The share of the way covered at that share of the time: exactly 0 at 0 and exactly 1 at 1.
float ApplyEase(Ease ease, float time);
