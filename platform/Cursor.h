#pragma once

namespace platform {

enum class CursorShape { Arrow, Wait, Blank };

// Shows the cursor at once: a wait cursor set before a long computation is on the screen before
// the computation starts. It stays until it is set again (or the pointer enters a window that has a
// cursor of its own, Window::setCursor).
void setCursor(CursorShape shape);
CursorShape cursor();

} // namespace platform
