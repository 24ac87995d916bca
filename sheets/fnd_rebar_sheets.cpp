// "Footing/Pile Cap Rebar Parameters" and "Pedestal Rebar Parameters": the bars with which the
// foundation program reinforces footings, pile caps and pedestals, one row per design rule.
#include <cstdio>
#include <cstring>

#include "core/error_state.h"
#include "core/text_fields.h"
#include "design/bar_size_table.h"
#include "model/design_rules.h"
#include "sheets/sheet_columns.h"
#include "units/unit_choices.h"

namespace {

constexpr int32_t label_width = label_size - 1;
constexpr int32_t error_not_at_least_zero = 1236;

int32_t rule_rows() { return member_design_rule_count; }
const char* rule_label(int32_t r) { return redesign_data[r].label; }
const char* bar_name(int32_t r) { return rebar_data[r].name; }

// The bar fields of a rule: footing and cap top and bottom bars, pedestal bar and tie.
constexpr int32_t fnd_top_bar = 3;
constexpr int32_t fnd_bottom_bar = 4;
constexpr int32_t ped_bar = 5;
constexpr int32_t ped_tie = 6;

const sheet_column label_column = {"Label", 3, no_unit, "Design Rules Set Label", design_rule_label_text,
                                    store_design_rule_label};

template <int32_t field>
void bar_text(int32_t r, char* out, int32_t* name)
{
    const int32_t bar = redesign_data[r].rebar_ints[field];
    if (bar >= 0 && bar < rebar_count)
        label_cell_text(rebar_data[bar].name, rebar_name_width, out, name);
    else
        out[0] = '\0';
}

// A name that is no bar of the table changes nothing, without a message.
template <int32_t field>
void store_bar(int32_t r, const char* t, int32_t*)
{
    const int32_t found = find_row_by_label(t, rebar_count, bar_name, rebar_name_width);
    if (found >= 0)
        redesign_data[r].rebar_ints[field] = found;
}

template <int32_t field>
void bar_choices(int32_t r, cell_choices* out)
{
    for (int32_t b = 0; b < rebar_count; ++b) {
        char text[cell_text_size];
        int32_t name = 0;
        label_cell_text(rebar_data[b].name, rebar_name_width, text, &name);
        out->items.emplace_back(text);
    }
    out->selected = redesign_data[r].rebar_ints[field];
}

template <int32_t field>
constexpr sheet_column bar_column(const char* header, const char* help)
{
    return {header, 4, no_unit, help, bar_text<field>, store_bar<field>, bar_choices<field>};
}

const sheet_column footing_bar_columns[] = {
    label_column,
    bar_column<fnd_top_bar>("Top Bar", "Top Bar Size for Flexural Steel of Footings/Pile Caps"),
    bar_column<fnd_bottom_bar>("Bottom Bar", "Bottom Bar Size for Flexural Steel of Footings/Pile Caps"),
};

const sheet_column pedestal_bar_columns[] = {
    label_column,
    bar_column<ped_bar>("Pedestal Bar", "Pedestal Longitudinal Bar Size"),
    bar_column<ped_tie>("Pedestal Tie", "Pedestal Tie Bar Size"),
    {"Pedestal Bar Cover[%s]", 1, label_slot_dimensions, "Pedestal Longitudinal Bar Cover",
     [](int32_t r, char* out, int32_t*) { number_cell_text(redesign_data[r].rebar_value_c, out); },
     [](int32_t r, const char* t, int32_t*) {
         const double v = typed_real(t);
         if (!(v > 0.0)) {
             set_error_entry_text(t);
             error_id = error_not_at_least_zero;
             return;
         }
         redesign_data[r].rebar_value_c = v;
     }},
};

const sheet_definition rebar_sheets[] = {
    define_sheet(30124, "Footing/Pile Cap Rebar Parameters", "FULLGRID_POPUP_MENU", 851, 0, footing_bar_columns,
                 rule_rows),
    define_sheet(30125, "Pedestal Rebar Parameters", "FULLGRID_POPUP_MENU", 851, 0, pedestal_bar_columns, rule_rows),
};

} // namespace

const sheet_definition* fnd_rebar_sheet(int32_t table_id)
{
    for (const sheet_definition& s : rebar_sheets)
        if (s.table_id == table_id)
            return &s;
    return nullptr;
}
