#pragma once

namespace platform {
class Window;
}

constexpr int CMD_EXIT = 40001;
constexpr int CMD_START_TOURNAMENT = 40200;
constexpr int CMD_QUIT_TOURNAMENT = 40201;

// Carries out a command of the menus or of a button that posts one; the main window's commands
// come here. Commands not handled yet do nothing.
void handleMenuCommand(platform::Window* window, int command);
