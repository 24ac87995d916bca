// Placeholder while the control is written.
#include "platform/internal/common_controls_internal.h"

namespace {
LRESULT CALLBACK stub_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}
}  // namespace

ATOM plat_register_tree_view_class()
{
    return cc_register_class(WC_TREEVIEW, stub_proc, 0);
}
