#pragma once

// Registers the game's scenes and templates, loads the boot scene and runs the start-up methods.
void LaunchGame();
