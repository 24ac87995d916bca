// A small solved foundation model put straight into the result store: points "P1" .. "Pn",
// combinations with their service and solved flags, one reaction row per point plus the total,
// and soil pressure records, so that browser rows and cell texts can be checked by hand.
#pragma once

#include <cstdio>
#include <cstring>

#include "analysis/fnd_results_recovery.h"
#include "analysis/plate_element_forces.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "core/warning_log.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "sheets/browser_rows.h"
#include "sheets/result_cells.h"
#include "sheets/result_tables.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_selection.h"

// Feet, inches, kips, k-ft and ksf: the units the foundation program starts with.
inline void use_foot_kip_units()
{
    set_default_units();
    units_selection.consistent_units = 0;
    units_selection.lengths = 0;
    units_selection.dimensions = 0;
    units_selection.forces = 0;
    units_selection.linear_forces = 0;
    units_selection.moments = 0;
    units_selection.area_loads = 0;
    units_selection.stresses = 0;
    refresh_unit_labels();
}

class browser_results_test : public fnd_state_test {
protected:
    product_variant_guard variant_{3};

    void SetUp() override
    {
        fnd_state_test::SetUp();
        use_foot_kip_units();
        clear_result_tables();
        clear_fnd_results_store();
        clear_warning_log(error_log_strings.foundation);
        fnd_results_available = 0;
        results_listed_by_item = 0;
        browsedecimal = 3;
    }
    void TearDown() override
    {
        clear_result_tables();
        clear_fnd_results_store();
        clear_warning_log(error_log_strings.foundation);
        fnd_results_available = 0;
        results_listed_by_item = 0;
        set_default_units();
        fnd_state_test::TearDown();
    }

    static void add_points(int32_t n)
    {
        for (int32_t k = 0; k < n; ++k) {
            fnd_point& p = fnd_points[fnd_point_count++];
            init_fnd_point(&p);
            std::snprintf(p.label, sizeof p.label, "P%d", k + 1);
            pad_text(p.label, 32);
        }
    }

    // Combination k: service or strength, solved or not; its results hold one reaction per
    // point (FY = 10 (k + 1) + point), the total, and pressure p = k + 1 + point / 10 ksf with an
    // allowable of 4 ksf at every point.
    static void add_combination(bool service, bool solved)
    {
        const int32_t k = fnd_LC_count++;
        fnd_load_combination& lc = fnd_LC_data[k];
        std::snprintf(lc.label, sizeof lc.label, "LC %d", k + 1);
        lc.service = service;
        lc.solve = 1;
        lc.solved = solved;
        fnd_combination_results& r = fnd_results_for_combination(k);
        r.reactions.clear();
        r.node_stresses.assign(static_cast<size_t>(fnd_point_count), node_stress_result{});
        r.deflections.assign(static_cast<size_t>(fnd_point_count), force_result{});
        double total = 0.0;
        for (int32_t p = 0; p < fnd_point_count; ++p) {
            reaction_result row;
            init_reaction_result(&row);
            row.item = p + 1;
            row.index = p;
            row.state = 1;
            row.rank = -1;
            for (double& v : row.values)
                v = 0.0;
            row.values[1] = 10.0 * (k + 1) + p;
            total += row.values[1];
            r.reactions.push_back(row);
            r.node_stresses[static_cast<size_t>(p)].values[fnd_ns_soil_pressure] = k + 1 + p / 10.0;
            r.node_stresses[static_cast<size_t>(p)].values[fnd_ns_allowable] = 4.0;
            r.deflections[static_cast<size_t>(p)].header = {p, 1, -1};
        }
        reaction_result sum;
        init_reaction_result(&sum);
        sum.item = reaction_total_number;
        sum.state = 1;
        sum.rank = -1;
        for (double& v : sum.values)
            v = 0.0;
        sum.values[1] = total;
        r.reactions.push_back(sum);
        fnd_results.nreact = static_cast<int32_t>(r.reactions.size());
    }

    // Rows and look-up table of a table, as a browser builds them before each message.
    static result_grid_def& rows_of(int32_t table_id)
    {
        browser_rows_build(table_id, 0);
        browser_lut_build(table_id, 0);
        return *browser_table_for_id(table_id);
    }
};
