#include "commands/save_results_dialog.h"

#include "analysis/frame_solution_state.h"
#include "app/frame_dialogs_common.h"
#include "app/main_frame.h"
#include "core/product_variant.h"
#include "app/save_check.h"

int32_t results_saving = 0;

namespace {

constexpr int question_id = 14010;
constexpr int static_box_id = 960;
constexpr int dynamic_box_id = 961;
constexpr int32_t variant_floor = 0;
constexpr int32_t variant_2d = 1;

bool floor_intermediate_results()
{
    return product_variant == variant_floor && floor_solution_state > 0;
}

// The boxes only show which results exist; nothing reads them.
void show_result_kind(HWND dialog, int id, bool present)
{
    HWND box = GetDlgItem(dialog, id);
    if (!box)
        return;
    CheckDlgButton(dialog, id, present ? BST_CHECKED : BST_UNCHECKED);
    EnableWindow(box, present ? TRUE : FALSE);
}

void on_init(HWND dialog)
{
    centre_dialog_over(dialog, main_window);
    if (product_variant == variant_2d)
        SetDlgItemText(dialog, question_id, "Dovar results are available. Would you like to save them?");
    else if (floor_intermediate_results())
        SetDlgItemText(dialog, question_id,
                       "Kazmira results (Intermediate!) are available. Would you like to save them?");
    show_result_kind(dialog, static_box_id, frame_solution_done != 0);
    show_result_kind(dialog, dynamic_box_id, dynamic_results_present != 0);
}

INT_PTR on_colour(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    const bool question = message == WM_CTLCOLORSTATIC && reinterpret_cast<HWND>(lparam) == GetDlgItem(dialog, question_id);
    return frame_dialog_paint(wparam, question ? RGB(255, 0, 0) : frame_dialog_black);
}

}  // namespace

INT_PTR CALLBACK save_results_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (is_frame_dialog_colour(message))
        return on_colour(dialog, message, wparam, lparam);
    switch (message) {
    case WM_INITDIALOG:
        on_init(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK) {
            if (product_variant != variant_floor || floor_intermediate_results())
                results_saving = 1;
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wparam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

int32_t ask_save_results_question()
{
    const char* name = product_variant == 3 ? "FNDSAVERESULTS" : product_variant == variant_floor ? "KZSAVERESULTS" : "SAVERESULTS";
    return DialogBox(GetModuleHandle(nullptr), name, main_window, save_results_dialog_proc) == IDOK ? 1 : 0;
}
