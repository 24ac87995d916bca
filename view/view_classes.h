// Registration of the frame's window class and of the classes of its child windows.
#pragma once

#include <cstdint>

// again = 0 at start-up; 1 after a product switch unregisters the classes first. Returns 0 when
// a registration fails. For now: the frame "VexaMainWin", "View Select" and "Status Area".
int32_t register_view_classes(int32_t again);
