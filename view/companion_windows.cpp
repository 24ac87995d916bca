#include "view/companion_windows.h"

#include "platform/windows.h"
#include "reports/detail_window.h"
#include "view/model_view_window.h"

// MDI child frames.
LRESULT CALLBACK animation_frame_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefMDIChildProc(window, message, wparam, lparam);
}

LRESULT CALLBACK expand_frame_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Opened without a diagram request it shows the current contour cut, which it remembers so
    // that the cut's view can close it.
    if (message == WM_CREATE && expand_diagram_code == 0 && current_contour_cut) {
        SetWindowLongPtr(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(current_contour_cut));
        SetWindowText(window, contour_cut_window_title);
    }
    return DefMDIChildProc(window, message, wparam, lparam);
}

LRESULT CALLBACK column_stack_detail_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefMDIChildProc(window, message, wparam, lparam);
}

LRESULT CALLBACK column_stack_select_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefMDIChildProc(window, message, wparam, lparam);
}

LRESULT CALLBACK wall_panel_view_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefMDIChildProc(window, message, wparam, lparam);
}

LRESULT CALLBACK wall_panel_detail_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefMDIChildProc(window, message, wparam, lparam);
}

LRESULT CALLBACK moving_load_animation_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefMDIChildProc(window, message, wparam, lparam);
}

// Child clients.
LRESULT CALLBACK animation_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

LRESULT CALLBACK expand_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

LRESULT CALLBACK column_stack_detail_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

LRESULT CALLBACK wind_detail_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

LRESULT CALLBACK seismic_detail_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

LRESULT CALLBACK notional_detail_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

LRESULT CALLBACK wall_panel_view_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

LRESULT CALLBACK wall_panel_result_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

LRESULT CALLBACK diaphragm_report_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

LRESULT CALLBACK moving_load_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

LRESULT CALLBACK tripartite_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

LRESULT CALLBACK spectra_single_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

LRESULT CALLBACK dialog_grid_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}
