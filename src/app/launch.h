#pragma once

// Makes the game's scenes, templates and offers known. Nothing runs yet.
void RegisterGame();
// Loads the boot scene between the two rounds of start-up methods. The frames that follow lead to the first scene.
void BootGame();

// Both, in that order.
void LaunchGame();
