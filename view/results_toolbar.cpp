#include "view/results_toolbar.h"
#include "view/view_commands.h"
#include "view/view_select_bar.h"

#include <algorithm>

#include "analysis/frame_solution_state.h"
#include "app/autosave.h"
#include "app/drawing_resources.h"
#include "app/frame_commands.h"
#include "app/frame_toolbars.h"
#include "app/main_frame.h"
#include "app/toolbar_buttons.h"
#include "app/win_main.h"
#include "commands/lc_generator_dialog.h"
#include "connections/connection_exchange.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "floor/floor_plans.h"
#include "model/frame_tables.h"
#include "model/undo_snapshots.h"
#include "model/wall_tables.h"
#include "platform/commctrl.h"
#include "platform/windows.h"
#include "results/solution_flags.h"
#include "sheets/grid_definitions.h"
#include "sheets/grid_window.h"
#include "view/floor_removal_windows.h"
#include "view/model_view_window.h"
#include "view/results_choice.h"
#include "view/view_helpers.h"
#include "view/view_record.h"

int32_t select_bar_offset = 0;

namespace {

constexpr int32_t variant_floor = 0;
constexpr int32_t variant_fnd = 3;
constexpr int32_t model_view_set = 841;
constexpr int32_t selection_toolbar_id = 845;
constexpr int32_t selection_toolbar_holder = 846;
constexpr int32_t result_button_ids[] = {202, 208, 5033, 209, 220, 30300, 5054};

using S = toolbar_subclass;
const context_set context_sets[] = {
    {810, 856, 11, 832, S::context}, {811, 811, 19, 831, S::none},    {840, 840, 0, 831, S::none},
    {848, 848, 18, 832, S::context}, {849, 849, 4, 831, S::mode},     {850, 850, 17, 831, S::none},
    {851, 851, 16, 832, S::none},    {852, 852, 17, 831, S::none},    {853, 853, 16, 832, S::context},
    {854, 854, 13, 832, S::none},    {855, 855, 4, 831, S::mode},     {856, 856, 11, 832, S::context},
    {857, 857, 11, 832, S::none},    {858, 858, 16, 831, S::none},    {859, 859, 16, 831, S::none},
    {860, 860, 15, 831, S::none},    {861, 861, 13, 831, S::none},    {862, 862, 19, 831, S::none},
    {863, 863, 6, 831, S::none},     {864, 864, 4, 831, S::none},     {865, 865, 16, 831, S::none},
    {866, 866, 8, 832, S::context},  {867, 866, 8, 832, S::none},     {868, 868, 4, 831, S::context},
    {869, 869, 17, 831, S::none},    {870, 870, 17, 831, S::none},    {905, 905, 12, 832, S::none},
    {906, 860, 8, 831, S::none},     {907, 907, 16, 832, S::context}, {40000, 868, 4, 831, S::context},
};

WNDPROC toolbar_own_proc = nullptr;

HINSTANCE instance()
{
    return GetModuleHandle(nullptr);
}

HCURSOR hand_cursor()
{
    return LoadCursor(instance(), "HANDCURSOR");
}

// A flat bitmap push button with the hand cursor.
HWND add_push_button(HWND parent, int32_t id, int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (!parent)
        return nullptr;
    HWND button = CreateWindowEx(0, "Button", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_FLAT | BS_BITMAP, x, y, width,
                                 height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance(), nullptr);
    if (button)
        SetClassLongPtr(button, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(hand_cursor()));
    return button;
}

void destroy_child(HWND parent, int32_t id)
{
    if (!parent)
        return;
    if (HWND child = GetDlgItem(parent, id))
        DestroyWindow(child);
}

select_bar_state current_select_bar_state()
{
    select_bar_state s = {};
    s.program = product_variant;
    s.static_results = frame_solution_done;
    s.envelope = envelope_solution_done;
    s.fnd_results = fnd_results_available;
    s.floor_results = floor_solution_state > 0 ? 1 : 0;
    s.real_floor = current_view && current_view->floor_index >= 0 && current_view->floor_index < floor_count;
    const bool with_results = (product_variant == 2 && frame_solution_done) ||
                              (product_variant == variant_floor && s.floor_results);
    s.connection = with_results && connection_program_installed() && connection_results_available;
    s.contour_shown = current_view ? contour_cut_allowed(*current_view) : 0;
    return s;
}

// Creates the buttons of `ids` that the current state shows.
void place_result_buttons(std::initializer_list<int32_t> ids)
{
    select_bar_button buttons[7];
    const int32_t count = select_bar_buttons(current_select_bar_state(), buttons);
    for (int32_t i = 0; i < count; ++i)
        if (std::find(ids.begin(), ids.end(), buttons[i].id) != ids.end())
            add_push_button(view_select_bar, buttons[i].id, 3, buttons[i].y, 22, buttons[i].height);
}

void add_list(HWND toolbar, int32_t id, int32_t x)
{
    HWND list = CreateWindowEx(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, x, 2, 200,
                               200, toolbar, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance(), nullptr);
    if (list && program_font)
        SendMessage(list, WM_SETFONT, reinterpret_cast<WPARAM>(program_font), 0);
}

// The push buttons of the sets that carry them.
void add_set_controls(int32_t set, HWND toolbar)
{
    switch (set) {
    case 810: add_push_button(toolbar, 264, 300, 3, 230, 22); break;
    case 848:
        add_push_button(toolbar, 825, 360, 3, 100, 22);
        add_push_button(toolbar, 824, 465, 3, 100, 22);
        add_push_button(toolbar, 829, 675, 3, 95, 21);
        break;
    case 853:
        if (product_variant == 1 || product_variant == 2) {
            add_push_button(toolbar, 825, 350, 3, 100, 22);
            add_push_button(toolbar, 824, 455, 3, 100, 22);
            if (product_variant == 2)
                add_push_button(toolbar, 829, 665, 3, 95, 21);
        } else {
            add_push_button(toolbar, 829, 345, 3, 95, 21);
        }
        break;
    case 856:
        if (!envelope_solution_done)
            add_push_button(toolbar, 203, 300, 3, 182, 22);
        break;
    case 866: add_push_button(toolbar, 203, 300, 3, 182, 22); break;
    case 868: add_push_button(toolbar, 203, 200, 3, 182, 22); break;
    case 907:
        add_push_button(toolbar, 829, 665, 3, 95, 21);
        add_push_button(toolbar, 824, 560, 3, 100, 22);
        break;
    default: break;
    }
}

void build_context_set(int32_t set)
{
    const context_set* entry = context_set_of(set);
    if (!entry)
        entry = context_set_of(840);
    const int32_t table = context_table_of(entry->toolbar_id);
    const int32_t count = table < 0 ? 0 : std::min(entry->buttons, context_button_counts[table]);
    // The button images of the context sets are the main toolbar's strip.
    view_toolbar = CreateToolbarEx(main_window, WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NOPARENTALIGN,
                                   static_cast<UINT>(entry->toolbar_id), entry->buttons, instance(), main_toolbar_bitmap,
                                   count > 0 ? context_buttons[table] : nullptr, count, 0, 0, 18, 17,
                                   sizeof(TBBUTTON));
    if (!view_toolbar)
        return;
    if (entry->subclass == S::context) {
        WNDPROC previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(view_toolbar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(context_toolbar_proc)));
        if (previous != context_toolbar_proc)
            toolbar_own_proc = previous;
    }
    add_set_controls(set, view_toolbar);
}

void fill_floor_list()
{
    if (HWND list = GetDlgItem(view_toolbar, plan_combo_id))
        fill_view_floor_chooser(list, current_view ? current_view->floor_index : floor_count);
}

// The View Select bar owns the selection toolbar: its pictures, lock buttons and pressed gesture.
void build_selection_toolbar() { create_selection_toolbar(current_view); }

void build_model_view_set()
{
    create_view_toolbar();
    results_toolbar = view_toolbar;
    if (!view_toolbar)
        return;
    view_record* v = current_view;
    if (v) {
        if (v->edit_tools_shown)
            SendMessage(view_toolbar, TB_PRESSBUTTON, 5618, TRUE);
        if (v->display_options.loads_shown)
            SendMessage(view_toolbar, TB_PRESSBUTTON, 5623, TRUE);
        v->display_options.load_page_state = 0;
        fill_lc_combo(v);
    }
    SendMessage(view_toolbar, TB_INDETERMINATE, 30021, TRUE);
    if (product_variant == variant_floor)
        fill_floor_list();
    build_selection_toolbar();
    add_detail_report_button();
    const select_bar_state state = current_select_bar_state();
    select_bar_offset = state.connection ? 110 : 0;
    place_result_buttons({5054, 5033});
    add_design_button();
    add_cut_button();
    add_contour_cut_button();
}

}  // namespace

const context_set* context_set_of(int32_t set)
{
    for (const context_set& entry : context_sets)
        if (entry.set == set)
            return &entry;
    return nullptr;
}

int32_t select_bar_buttons(const select_bar_state& s, select_bar_button out[7])
{
    int32_t n = 0;
    const bool frame = s.program == 1 || s.program == 2;
    const int32_t offset = s.connection ? 110 : 0;
    const bool detail = frame ? s.static_results && !s.envelope
                        : s.program == variant_fnd ? s.fnd_results != 0
                                                   : s.real_floor && s.floor_results;
    if (detail)
        out[n++] = {202, 350, 60};
    if (s.connection)
        out[n++] = {5054, 420, 100};
    if (frame && s.static_results)
        out[n++] = {5033, 420 + offset, 60};
    if (s.program == variant_floor && detail)
        out[n++] = {208, 420 + offset, 60};
    if (s.program == variant_fnd)
        out[n++] = {30300, 418, 65};
    if (s.program != variant_floor && (!frame || (s.static_results && !s.envelope)))
        out[n++] = {209, 490 + offset, 34};
    if (s.contour_shown)
        out[n++] = {220, 530, 34};
    return n;
}

void add_detail_report_button()
{
    destroy_child(view_select_bar, 202);
    place_result_buttons({202});
}

void add_design_button()
{
    destroy_child(view_select_bar, 208);
    if (product_variant == variant_fnd)
        destroy_child(view_select_bar, 30300);
    place_result_buttons({208, 30300});
}

void add_cut_button()
{
    destroy_child(view_select_bar, 209);
    place_result_buttons({209});
}

void add_contour_cut_button()
{
    destroy_child(view_select_bar, 220);
    place_result_buttons({220});
}

void build_results_toolbar(int32_t set)
{
    if (rebuild_suppressed || !show_toolbars || !main_window)
        return;
    if (view_toolbar)
        DestroyWindow(view_toolbar);
    view_toolbar = nullptr;
    results_toolbar = nullptr;
    if (HWND holder = view_select_bar ? GetDlgItem(view_select_bar, selection_toolbar_holder) : nullptr)
        destroy_child(holder, selection_toolbar_id);
    for (int32_t id : result_button_ids)
        destroy_child(view_select_bar, id);
    UpdateWindow(main_window);
    if (set == model_view_set)
        build_model_view_set();
    else
        build_context_set(set);
    if (!view_toolbar)
        return;
    SetClassLongPtr(view_toolbar, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(hand_cursor()));
    MoveWindow(view_toolbar, 0, toolbar_height - 4, screen_width, toolbar_height, TRUE);
}

LRESULT CALLBACK context_toolbar_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_COMMAND) {
        HWND child = active_child_window();
        switch (LOWORD(wparam)) {
        case 203:
            if (child)
                SendMessage(child, WM_COMMAND, 202, 0);
            return 0;
        case 264:
            if (child)
                SendMessage(child, WM_COMMAND, 159, 0);
            return 0;
        case 824:
            if (!solution_running) {
                solution_kind = solution_batch;
                SendMessage(main_window, WM_COMMAND, product_variant == variant_fnd ? 197 : 3023, 0);
            }
            return 0;
        case 825:
            if (!solution_running) {
                if (const grid_def* grid = child ? grid_def_of_window(child) : nullptr)
                    current_combination = grid->first_row + grid->cur_row;
                solution_kind = solution_single;
                SendMessage(main_window, WM_COMMAND, 196, 0);
            }
            return 0;
        case 827:
            if (!solution_running) {
                solution_kind = solution_envelope;
                SendMessage(main_window, WM_COMMAND, 204, 0);
            }
            return 0;
        case 829:
            save_undo_state();
            open_lc_generator();
            if (HWND active = active_child_window()) {
                SendMessage(active, view_refresh_message, 0, 0);
                SetFocus(active);
            }
            return 0;
        default: break;
        }
    }
    return toolbar_own_proc ? CallWindowProc(toolbar_own_proc, window, message, wparam, lparam)
                            : DefWindowProc(window, message, wparam, lparam);
}
