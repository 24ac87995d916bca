#include "commands/fnd_solution_entry.h"

#include "commands/fnd_solution_dialog.h"
#include "app/frame_pending.h"

const char* const solution_unavailable_text =
    "This version of the program cannot solve the model yet.\nThe model and its results were not changed.";

int32_t run_solution_entry(HWND owner, int32_t kind)
{
    if (kind == solution_entry_foundation) {
        DialogBox(GetModuleHandle(nullptr), "SOLVEDLG", owner, solve_dialog_foundation);
        return fnd_results_available;
    }
    MessageBox(owner, solution_unavailable_text, "Solution", MB_OK | MB_ICONINFORMATION);
    return 0;
}
