#include "view/results_choice.h"

#include <cstdio>
#include <cstring>

#include "analysis/frame_solution_state.h"
#include "app/load_category_names.h"
#include "app/load_category_order.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "model/floor_tables.h"
#include "model/fnd_definitions.h"
#include "model/frame_tables.h"
#include "model/load_case_use.h"
#include "platform/commctrl.h"
#include "platform/windows.h"
#include "results/combination_expansion.h"
#include "view/view_record.h"

HWND results_toolbar = nullptr;

namespace {

constexpr int32_t variant_floor = 0;
constexpr int32_t variant_fnd = 3;
constexpr int32_t floor_category_slot = 71;
constexpr int32_t floor_list_categories = 17;

// The floor program's category list, code and name.
const char* const floor_categories[floor_list_categories][2] = {
    {"DL PreComp", "PreComposite Dead Load"},
    {"DL PostComp", "PostComposite Dead Load"},
    {"LL-Non", "Live Load"},
    {"LL-Reduce", "Reducible Live Load"},
    {"LLS-Non", "Live Load Special (public assembly, garage, storage, etc.)"},
    {"LLS-Reduce", "Live Load Special Reducible"},
    {"RLL-Non", "Roof Live Load"},
    {"RLL-Reduce", "Roof Live Load Reducible"},
    {"SL", "Snow Load"},
    {"SLN", "Snow Load Nonshedding"},
    {"RL", "Rain Load"},
    {"OL1", "Other Load 1"},
    {"OL2", "Other Load 2"},
    {"OL3", "Other Load 3"},
    {"OL4", "Other Load 4"},
    {"Dyn Mass", "Dynamic Mass Load"},
    {"VLL", "Vibration Live Load"},
};

int32_t& toolbar_load_mode(view_record& v) { return v.results_list_mode; }
int32_t& toolbar_results_mode(view_record& v) { return v.display_options.load_page_state; }
int32_t& same_lc_loads_results(view_record& v) { return v.display_options.same_lc_for_loads; }
int32_t& floor_category_choice(view_record& v)
{
    return reinterpret_cast<int32_t*>(&v.display_options)[floor_category_slot];
}

// The combination table of the running program: count, and whether row i was solved.
int32_t combination_count()
{
    if (product_variant == variant_fnd)
        return fnd_LC_data ? fnd_LC_count : 0;
    return LC_data ? LC_count : 0;
}
bool combination_solved(int32_t row)
{
    if (product_variant == variant_fnd)
        return fnd_LC_data[row].solved != 0;
    return LC_data[row].solved != 0;
}
// The label of row i and the most characters it may hold (the field may lack a terminator).
const char* combination_label(int32_t row, int* width)
{
    if (product_variant == variant_fnd) {
        *width = static_cast<int>(sizeof fnd_LC_data[row].label) - 1;
        return fnd_LC_data[row].label;
    }
    *width = static_cast<int>(sizeof LC_data[row].label) - 1;
    return LC_data[row].label;
}

// Row of the position-th solved combination (from 0), or -1.
int32_t solved_row_at(int32_t position)
{
    int32_t seen = 0;
    for (int32_t row = 0; row < combination_count(); ++row)
        if (combination_solved(row) && seen++ == position)
            return row;
    return -1;
}

// Text trimmed of blanks on both sides into out.
void trimmed(const char* text, char* out, size_t size)
{
    while (*text == ' ')
        ++text;
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        --n;
    n = n < size - 1 ? n : size - 1;
    std::memcpy(out, text, n);
    out[n] = '\0';
}

void add_text(HWND list, const char* text)
{
    SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

void add_category_entries(HWND list)
{
    char code[load_category_code_size + 1], text[100];
    for (int32_t position = 0; position < load_category_count; ++position) {
        const int32_t category = category_at_list_position(position);
        trimmed(load_category_codes[category + 1], code, sizeof code);
        std::snprintf(text, sizeof text, "%s-%s", code, load_category_name(category));
        add_text(list, text);
    }
}

} // namespace

int32_t program_results_allowed()
{
    if (product_variant == variant_fnd)
        return fnd_results_available ? 1 : 0;
    return frame_solution_done && !envelope_solution_done ? 1 : 0;
}

int32_t results_shown_for_view()
{
    if (!current_view)
        return 0;
    view_record& v = *current_view;
    if (toolbar_results_mode(v) == 2 && toolbar_load_mode(v) != 2)
        return 0;
    if (product_variant == variant_fnd) {
        if (!fnd_results_available)
            return 0;
    } else {
        if (!frame_solution_done || envelope_solution_done)
            return 0;
        if (product_variant == variant_floor)
            return 1;
    }
    const int32_t count = combination_count();
    if (v.results_combination >= 0 && v.results_combination < count && combination_solved(v.results_combination))
        return 1;
    const int32_t first = solved_row_at(0);
    if (first < 0)
        return 0;
    v.results_combination = first;
    return 1;
}

void fill_lc_combo(view_record* view)
{
    if (!view || toolbar_results_mode(*view) == 2)
        return;
    HWND list = results_toolbar ? GetDlgItem(results_toolbar, results_toolbar_list) : nullptr;
    if (!list)
        return;
    SendMessage(list, CB_RESETCONTENT, 0, 0);
    char text[200];
    switch (toolbar_load_mode(*view)) {
    case 1: {
        const int32_t last = last_used_blc_row();
        for (int32_t row = 0; row <= last && row < basic_load_case_capacity; ++row) {
            char description[label_size + 1] = {};
            std::memcpy(description, blc_description[row], label_size);
            std::snprintf(text, sizeof text, "BLC %-d:%s", row + 1, description);
            add_text(list, text);
        }
        if (view->display_options.load_case < 0 || view->display_options.load_case > last)
            view->display_options.load_case = 0;
        SendMessage(list, CB_SETCURSEL, view->display_options.load_case, 0);
        break;
    }
    case 2: {
        int32_t count = 0;
        if (product_variant == variant_floor) {
            count = kz_LC_data ? kz_LC_count : 0;
            for (int32_t row = 0; row < count; ++row) {
                std::snprintf(text, sizeof text, "LC %-d:%.*s", row + 1,
                              static_cast<int>(sizeof kz_LC_data[row].label) - 1, kz_LC_data[row].label);
                add_text(list, text);
            }
        } else {
            count = combination_count();
            for (int32_t row = 0; row < count; ++row) {
                int width = 0;
                const char* label = combination_label(row, &width);
                std::snprintf(text, sizeof text, "LC %-d:%.*s", row + 1, width, label);
                add_text(list, text);
            }
        }
        if (count == 0)
            add_text(list, "No Load Combs");
        if (view->display_options.load_combination < 0 || view->display_options.load_combination >= count)
            view->display_options.load_combination = 0;
        SendMessage(list, CB_SETCURSEL, view->display_options.load_combination, 0);
        break;
    }
    case 3:
        if (product_variant == variant_floor) {
            for (const auto& category : floor_categories) {
                char code[16];
                trimmed(category[0], code, sizeof code);
                std::snprintf(text, sizeof text, "%s-%s", code, category[1]);
                add_text(list, text);
            }
            SendMessage(list, CB_SETCURSEL, floor_category_choice(*view) - 5, 0);
        } else {
            add_category_entries(list);
            // The frame programs' choice is always read from the current view.
            const int32_t category = product_variant == variant_fnd
                                         ? view->display_options.load_category_fnd
                                         : (current_view ? current_view->shown_category : view->shown_category);
            SendMessage(list, CB_SETCURSEL, category_list_position(category), 0);
        }
        break;
    default:
        break;
    }
}

void fill_results_combo(HWND page, int32_t fill, int32_t list_id, int32_t reset)
{
    if (!program_results_allowed() || !current_view)
        return;
    results_shown_for_view();
    HWND list = GetDlgItem(page, list_id);
    int32_t position = 0, listed = 0, found = -1;
    char text[200];
    for (int32_t row = 0; row < combination_count(); ++row) {
        if (!combination_solved(row))
            continue;
        if (fill) {
            int width = 0;
            const char* label = combination_label(row, &width);
            std::snprintf(text, sizeof text, "%-d: %.*s", row + 1, width, label);
            add_text(list, text);
        }
        if (row == current_view->results_combination)
            found = listed;
        ++listed;
    }
    if (!reset && found >= 0)
        position = found;
    SendMessage(list, CB_SETCURSEL, position, 0);
}

void set_lc_combo_selection(HWND page, int32_t fill)
{
    fill_results_combo(page, fill, page_results_list, 0);
}

void enable_group_controls(HWND page, int32_t enable)
{
    for (int32_t id : {page_results_group, page_results_label, page_results_list})
        if (HWND control = GetDlgItem(page, id))
            EnableWindow(control, enable ? TRUE : FALSE);
}

namespace {

void take_results_choice(HWND page, view_record* view, int32_t allowed)
{
    if (!allowed || !view)
        return;
    if (same_lc_loads_results(*view)) {
        HWND list = results_toolbar ? GetDlgItem(results_toolbar, results_toolbar_list) : nullptr;
        const int32_t position = list ? static_cast<int32_t>(SendMessage(list, CB_GETCURSEL, 0, 0)) : -1;
        view_record* const saved = current_view;
        current_view = view;
        view_apply_results_choice(position);
        view_set_results_combination(position);
        current_view = saved;
        return;
    }
    HWND list = GetDlgItem(page, page_results_list);
    const int32_t position = list ? static_cast<int32_t>(SendMessage(list, CB_GETCURSEL, 0, 0)) : -1;
    const int32_t row = position >= 0 ? solved_row_at(position) : -1;
    if (row >= 0)
        view->results_combination = row;
}

} // namespace

void apply_page_results_combination(HWND page, view_record* view, int32_t allowed)
{
    take_results_choice(page, view, allowed);
}

void update_results_toolbar_choice(HWND page, view_record* view, int32_t allowed)
{
    take_results_choice(page, view, allowed);
}

int32_t view_apply_results_choice(int32_t position)
{
    if (!current_view)
        return 0;
    view_record& v = *current_view;
    const int32_t mode = toolbar_load_mode(v);
    // An empty list reports no selection; there is nothing to store then.
    if (position < 0)
        return mode >= 1 && mode <= 3 ? 0 : mode - 3;
    switch (mode) {
    case 1:
        v.display_options.load_case = position;
        return position;
    case 2: {
        if (toolbar_results_mode(v) != 2) {
            v.display_options.load_combination = position;
            return 0;
        }
        const int32_t count = combination_count();
        const int32_t row = solved_row_at(position);
        if (row < 0)
            return count;
        v.display_options.load_combination = row;
        return row;
    }
    case 3:
        if (product_variant == variant_floor) {
            floor_category_choice(v) = position + 5;
            return position + 5;
        }
        if (product_variant == variant_fnd) {
            v.display_options.load_category_fnd = category_at_list_position(position);
            return v.display_options.load_category_fnd;
        }
        v.shown_category = category_at_list_position(position);
        return v.shown_category;
    default:
        return mode - 3;
    }
}

int32_t view_set_results_combination(int32_t position)
{
    if (!current_view || same_lc_loads_results(*current_view) != 1)
        return 0;
    view_record& v = *current_view;
    const bool results = product_variant == variant_fnd ? fnd_results_available != 0 : frame_solution_done != 0;
    if (toolbar_results_mode(v) == 2) {
        if (combination_count() == 0)
            return 0;
        const int32_t row = position >= 0 ? solved_row_at(position) : -1;
        if (results && row >= 0)
            v.results_combination = row;
    } else if (toolbar_load_mode(v) == 2 && results && position >= 0) {
        // Only a combination list names a combination; a load case or category position does not.
        v.results_combination = position;
    }
    return 2;
}
