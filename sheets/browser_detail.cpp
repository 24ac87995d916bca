#include "sheets/browser_detail.h"

#include <cstdio>

#include "design/punching_records.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "reports/detail_request.h"
#include "reports/detail_window.h"
#include "results/design_cut_list.h"
#include "sheets/result_tables.h"

namespace {

// The first combination with results: the window's starting combination.
int32_t first_solved_combination()
{
    for (int32_t c = 0; c < fnd_LC_count; ++c)
        if (fnd_LC_data && fnd_LC_data[c].solved)
            return c;
    return -1;
}

bool in(int32_t id, int32_t first, int32_t last) { return id >= first && id <= last; }

}  // namespace

void open_beam_detail(int32_t table, int32_t row, int32_t)
{
    if (!fnd_results_available || row < 0)
        return;
    int32_t kind = -1, item = -1, combination = first_solved_combination();
    if (table == 30104) {
        // Beam forces: the row's beam and combination from the table's look-up lists.
        const result_grid_def* def = browser_table_for_id(table);
        if (!def || row >= static_cast<int32_t>(def->row_key1.size()) ||
            row >= static_cast<int32_t>(def->row_key2.size()))
            return;
        combination = def->row_key1[static_cast<size_t>(row)];
        item = def->row_key2[static_cast<size_t>(row)];
        kind = detail_kind_fnd_beam_alt;
        if (item < 0 || item >= fnd_beam_count)
            return;
    } else if (table == 30102) {
        if (row >= static_cast<int32_t>(free_design_cuts.size()))
            return;
        std::snprintf(current_cut_label, sizeof current_cut_label, "%s", free_design_cuts[static_cast<size_t>(row)].label);
        kind = detail_kind_free_cut;
    } else if (table == 30105) {
        if (row >= fnd_beam_count)
            return;
        kind = detail_kind_fnd_beam_alt, item = row;
    } else if (table == 30108) {
        if (row >= fnd_strip_count)
            return;
        kind = detail_kind_strip, item = row;
    } else if (table == 30120 || table == 30121 || table == 30123) {
        if (row >= fnd_pedestal_count)
            return;
        kind = detail_kind_pedestal, item = row;
    } else if (in(table, 30131, 30135)) {
        const std::vector<int32_t> supports = pile_cap_support_rows();
        kind = detail_kind_pile_cap;
        item = row < static_cast<int32_t>(supports.size()) ? supports[static_cast<size_t>(row)] : 0;
    } else if (in(table, 30161, 30166)) {
        if (row >= fnd_retaining_wall_count)
            return;
        kind = detail_kind_retaining_wall, item = row;
    } else {
        return;
    }
    open_fnd_detail_window(kind, item, combination);
}
