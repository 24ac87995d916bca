// Asking the other open windows to bring themselves up to date after an edit made in the active
// one, whose own picture is already current.
#pragma once

#include <cstdint>

#include "platform/windows.h"
#include "view/grid_refresh.h"

// The message a window brings itself up to date on (the refresh message of grid_refresh.h).
constexpr UINT refresh_view_message = refresh_message;

// Sends the refresh message to every window below the MDI client but the active MDI child (the
// windows inside that child get it and ignore it), keeping current_view. Returns non-zero when
// the enumeration ran to its end.
int32_t refresh_other_views();

// The enumeration step: the refresh message unless the window is the active MDI child. Always
// asks the enumeration to continue.
BOOL CALLBACK refresh_if_not_active(HWND window, LPARAM);
