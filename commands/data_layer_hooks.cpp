#include "commands/data_layer_hooks.h"

#include "analysis/frame_lock_log.h"
#include "app/drawing_resources.h"
#include "app/error_dialog.h"
#include "app/main_frame.h"
#include "app/new_model.h"
#include "app/save_check.h"
#include "commands/units_dialog.h"
#include "core/progress.h"
#include "files/fnd_results_file.h"
#include "files/fnd_row_deletes.h"
#include "files/model_clearing.h"
#include "model/undo_ring.h"
#include "platform/commctrl.h"
#include "platform/windows.h"
#include "results/design_cut_list.h"
#include "results/solution_flags.h"
#include "settings/settings_fonts.h"
#include "view/item_selection_marks.h"
#include "view/plan_view_flags.h"
#include "view/result_windows_clearing.h"
#include "view/view_notices.h"
#include "view/view_record.h"
#include "view/view_unselections.h"

namespace {

void show_results_status(const char* text)
{
    if (status_bar)
        SendMessage(status_bar, SB_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

int32_t current_view_category(int32_t no_view_category)
{
    return current_view ? current_view->shown_category : no_view_category;
}

}  // namespace

void install_data_layer_hooks()
{
    set_model_clear_function(clear_model);
    set_results_status_function(show_results_status);
    set_shown_category_function(current_view_category);
    set_drawing_fonts_function(create_fonts);
    set_pending_error_report([] { show_error_dialog(); });
    lock_log_model_path = model_path;
    current_plan_view = read_plan_view_flags;
    set_clear_results_gate(confirm_clear_results);
    install_view_notices();
    install_result_windows_clearing();
    design_cut_deleted_hook = [](int32_t n) {
        mark_in_model_views(views_remove_design_cut_flag, n);
        return 1;
    };
    install_unit_change_hooks();
    set_undo_view_hooks({save_view_unselections, restore_view_unselections});
}
