#pragma once

#include "game/shell/input/button_controller.h"
#include "game/shell/widgets/pause_module.h"
#include "scenes/common/props.h"

using ButtonType = ButtonController::Button;

// A button of one picture, which clicks and looks pressed.
ButtonController& AddButton(Node& node, std::string_view picture, ButtonType type, int order = Order::kButtons);

// Dims what lies behind and keeps taps from it.
void AddVeil(Node& node, int order);

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// Keeps the node `inset` from a corner of the window, whatever its shape.
Node& PinToCorner(Node& node, Corner corner, Vec2 inset = {1.15f, 1.1f});

// "HomeButton", in the top left corner. Gives its node.
Node& AddHomeButton(Node& screen);

// Makes the node a canvas of `size` SVG pixels that stands in the world, for labels and UI controls.
Node& AddWorldCanvas(Node& node, Vec2 size, int order);
// Its touchable child is "SoundToggle".
void AddSoundToggle(Node& node, int order = Order::kButtons);

// "Pause" or "EscButton" at the top left, and "PausePanel" with "EscButton", "Restart", "menuTable" and a sound toggle.
PauseModule& AddPausePanel(Node& screen, ButtonType pauseType = ButtonType::EscButton);
