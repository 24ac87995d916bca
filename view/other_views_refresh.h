// Asking the other open windows to redraw after an edit made in the active one.
#pragma once

#include "platform/windows.h"

// The message an MDI child redraws itself from the model on.
constexpr UINT refresh_view_message = WM_APP + 5;

// Sends refresh_view_message to every MDI child except the active one.
void refresh_other_views();
