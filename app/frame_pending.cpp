#include "app/frame_pending.h"

#include "app/main_frame.h"
#include "platform/commctrl.h"

int32_t fnd_results_available = 0;

// The first toolbar row, without buttons for now, so that the frame can measure its height.
void create_frame_toolbar(HWND frame)
{
    main_toolbar = CreateToolbarEx(frame, WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS, 815, 0, nullptr,
                                   0, nullptr, 0, 0, 0, 16, 16, sizeof(TBBUTTON));
}

void record_control_procs() {}

LRESULT toolbar_notify(HWND, WPARAM, LPARAM)
{
    return 0;
}

