// The member and foundation design rule pages: sizing and code-check limits, deflection limits and
// reinforcing choices, one row per design rule. Each program shows its own set of pages.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/error_state.h"
#include "core/text_fields.h"
#include "design/bar_size_table.h"
#include "model/design_rules.h"
#include "sheets/sheet_columns.h"
#include "units/unit_choices.h"

namespace {

constexpr int32_t label_width = label_size - 1;
constexpr int32_t error_not_at_least_zero = 1236;
constexpr int32_t error_check_above_two = 1088;
constexpr double largest_code_check = 2.0;
constexpr int32_t most_listed_legs = 6;

constexpr int32_t D = label_slot_dimensions;
constexpr int32_t Y = label_slot_deflections;

int32_t rule_rows() { return member_design_rule_count; }
const char* rule_label(int32_t r) { return redesign_data[r].label; }
const char* bar_name(int32_t r) { return rebar_data[r].name; }
design_rule_record& rule(int32_t r) { return redesign_data[r]; }

void refuse(const char* t, int32_t id)
{
    set_error_entry_text(t);
    error_id = id;
}

// ---- label

constexpr sheet_column label_column(const char* help)
{
    return {"Label", 3, no_unit, help, design_rule_label_text, store_design_rule_label};
}

// ---- limits that mean "none" unless positive

using real_field = double& (*)(int32_t row);

template <real_field field>
void limit_text(int32_t r, char* out, int32_t*)
{
    const double v = field(r);
    if (v > 0.0)
        number_cell_text(v, out);
    else
        out[0] = '\0';
}

// Blank stores -1 (no limit); a code check may be at most 2.
template <real_field field, bool code_check>
void store_limit(int32_t r, const char* t, int32_t* refresh)
{
    *refresh = 0;
    if (is_blank_text(t)) {
        field(r) = -1.0;
        return;
    }
    const double v = typed_real(t);
    if (!(v > 0.0))
        return refuse(t, error_not_positive);
    if (code_check && v > largest_code_check)
        return refuse(t, error_check_above_two);
    field(r) = v;
}

template <real_field field, bool code_check = false>
constexpr sheet_column limit_column(const char* header, int32_t unit, const char* help)
{
    return {header, 1, unit, help, limit_text<field>, store_limit<field, code_check>};
}

// ---- covers and spacings: the number whatever its value

template <real_field field>
void plain_text(int32_t r, char* out, int32_t*) { number_cell_text(field(r), out); }

// Blank reads as 0.
template <real_field field>
void store_cover(int32_t r, const char* t, int32_t*)
{
    const double v = typed_real(t);
    if (!(v >= 0.0))
        return refuse(t, error_not_at_least_zero);
    field(r) = v;
}

// The general page asks for a real cover: blank and non-positive are refused apart.
template <real_field field>
void store_general_cover(int32_t r, const char* t, int32_t* refresh)
{
    *refresh = 0;
    if (is_blank_text(t))
        return refuse(t, error_not_at_least_zero);
    const double v = typed_real(t);
    if (!(v > 0.0))
        return refuse(t, error_not_positive);
    field(r) = v;
}

template <real_field field>
constexpr sheet_column cover_column(const char* header, const char* help)
{
    return {header, 1, D, help, plain_text<field>, store_cover<field>};
}

// ---- bars

using bar_field = int32_t& (*)(int32_t row);

template <bar_field field>
void bar_text(int32_t r, char* out, int32_t* name)
{
    const int32_t bar = field(r);
    if (bar >= 0 && bar < rebar_count)
        label_cell_text(rebar_data[bar].name, rebar_name_width, out, name);
    else
        out[0] = '\0';
}

int32_t typed_bar(const char* t) { return find_row_by_label(t, rebar_count, bar_name, rebar_name_width); }

// A name that is no bar changes nothing, without a message.
template <bar_field field>
void store_bar(int32_t r, const char* t, int32_t*)
{
    const int32_t found = typed_bar(t);
    if (found >= 0)
        field(r) = found;
}

template <bar_field field>
void bar_choices(int32_t r, cell_choices* out)
{
    for (int32_t b = 0; b < rebar_count; ++b) {
        char text[cell_text_size];
        int32_t name = 0;
        label_cell_text(rebar_data[b].name, rebar_name_width, text, &name);
        out->items.emplace_back(text);
    }
    out->selected = field(r);
}

template <bar_field field>
constexpr sheet_column bar_column(const char* header, const char* help)
{
    return {header, 4, no_unit, help, bar_text<field>, store_bar<field>, bar_choices<field>};
}

// The beam page keeps the minimum flexural bar no larger than the maximum.
void store_beam_min_bar(int32_t r, const char* t, int32_t*)
{
    const int32_t found = typed_bar(t);
    if (found < 0)
        return;
    if (found > rule(r).max_flexural_bar)
        return refuse(t, error_max_below_min);
    rule(r).min_flexural_bar = found;
}

void store_beam_max_bar(int32_t r, const char* t, int32_t*)
{
    const int32_t found = typed_bar(t);
    if (found < 0)
        return;
    if (found < rule(r).min_flexural_bar)
        return refuse(t, error_max_below_min);
    rule(r).max_flexural_bar = found;
}

// ---- stirrup legs

void legs_text(int32_t r, char* out, int32_t*) { std::snprintf(out, cell_text_size, "%d", rule(r).legs_per_stirrup); }

// Design divides by and loops over the leg count: a whole number of at least 1.
void store_legs(int32_t r, const char* t, int32_t*)
{
    const char* number = trim_copy(t, 2);
    char* end = nullptr;
    const long v = std::strtol(number, &end, 10);
    if (end == number || *end != '\0' || v < 1 || v > INT32_MAX)
        return refuse(t, error_not_positive);
    rule(r).legs_per_stirrup = static_cast<int32_t>(v);
}

void legs_choices(int32_t r, cell_choices* out)
{
    for (int32_t legs = 1; legs <= most_listed_legs; ++legs)
        out->items.push_back(std::to_string(legs));
    out->selected = rule(r).legs_per_stirrup - 1;
}

// ---- deflection categories

constexpr int32_t category_count = 14;
constexpr int32_t category_width = 11;
const char* const category_names[category_count] = {"DLPre", "LLConst", "DLConst", "DL",  "LL",  "LLS", "RLL",
                                                    "SL",    "SLN",     "RL",      "OL1", "OL2", "OL3", "OL4"};
const char* category_name(int32_t c) { return category_names[c]; }

template <bar_field field>
void category_text(int32_t r, char* out, int32_t* name)
{
    const int32_t c = field(r);
    std::snprintf(out, cell_text_size, "%s", c >= 0 && c < category_count ? category_names[c] : "None");
    *name = 1;
}

// Anything that names no category ("None" too) means none.
template <bar_field field>
void store_category(int32_t r, const char* t, int32_t* refresh)
{
    *refresh = 0;
    field(r) = find_row_by_label(t, category_count, category_name, category_width);
}

template <bar_field field>
void category_choices(int32_t r, cell_choices* out)
{
    out->items.emplace_back("None");
    for (const char* c : category_names)
        out->items.emplace_back(c);
    out->selected = field(r) + 1;
}

template <bar_field field>
constexpr sheet_column category_column(const char* help)
{
    return {"Category", 4, no_unit, help, category_text<field>, store_category<field>, category_choices<field>};
}

// ---- slab page

constexpr int32_t option_mid_depth_only = 1;
const char* const rebar_options[] = {"Optimize", "Mid-Depth Only", "Force Top and Bottom"};
constexpr int32_t rebar_option_count = 3;
const char* rebar_option_name(int32_t k) { return rebar_options[k]; }

int32_t& slab_top_bar(int32_t r) { return rule(r).rebar_ints[0]; }
int32_t& slab_bottom_bar(int32_t r) { return rule(r).rebar_ints[1]; }
int32_t& slab_option(int32_t r) { return rule(r).rebar_ints[2]; }
double& max_top_spacing(int32_t r) { return rule(r).spacings[0]; }
double& min_top_spacing(int32_t r) { return rule(r).spacings[1]; }
double& max_bot_spacing(int32_t r) { return rule(r).spacings[2]; }
double& min_bot_spacing(int32_t r) { return rule(r).spacings[3]; }
double& spacing_increment(int32_t r) { return rule(r).rebar_value_a; }
double& slab_side_cover(int32_t r) { return rule(r).rebar_value_b; }

bool top_bars_unused(int32_t r) { return slab_option(r) == option_mid_depth_only; }

// Mid-depth bars only: the top bar settings do not apply, but they are kept.
template <void (*text)(int32_t, char*, int32_t*)>
void top_text(int32_t r, char* out, int32_t* name)
{
    if (top_bars_unused(r))
        std::snprintf(out, cell_text_size, "N/A");
    else
        text(r, out, name);
}

// A spacing must keep its pair ordered; at most 1 is taken as 1.
template <real_field field, real_field other, bool is_max>
void store_spacing(int32_t r, const char* t, int32_t*)
{
    const double v = typed_real(t);
    if (is_max ? other(r) > v : other(r) < v)
        return refuse(t, error_max_below_min);
    field(r) = std::max(v, 1.0);
}

template <real_field field>
void store_not_negative(int32_t r, const char* t, int32_t*)
{
    field(r) = std::max(typed_real(t), 0.0);
}

void option_text(int32_t r, char* out, int32_t*)
{
    const int32_t k = slab_option(r);
    std::snprintf(out, cell_text_size, "%s", k >= 0 && k < rebar_option_count ? rebar_options[k] : "");
}

void store_option(int32_t r, const char* t, int32_t*)
{
    const int32_t found = find_row_by_label(t, rebar_option_count, rebar_option_name, label_width);
    if (found >= 0)
        slab_option(r) = found;
}

void option_choices(int32_t r, cell_choices* out)
{
    for (const char* o : rebar_options) {
        char padded[label_size];
        std::snprintf(padded, sizeof padded, "%s", o);
        pad_text(padded, label_width);
        out->items.emplace_back(padded);
    }
    out->selected = slab_option(r);
}

template <real_field field, real_field other, bool is_max>
constexpr sheet_column spacing_column(const char* header, const char* help)
{
    return {header, 1, D, help, plain_text<field>, store_spacing<field, other, is_max>};
}

// ---- fields

double& max_depth(int32_t r) { return rule(r).max_depth; }
double& min_depth(int32_t r) { return rule(r).min_depth; }
double& max_width(int32_t r) { return rule(r).max_width; }
double& min_width(int32_t r) { return rule(r).min_width; }
double& max_bending(int32_t r) { return rule(r).max_bending_check; }
double& max_shear(int32_t r) { return rule(r).max_shear_check; }
double& dl_defl(int32_t r) { return rule(r).deflection[0].absolute; }
double& dl_ratio(int32_t r) { return rule(r).deflection[0].ratio; }
double& ll_defl(int32_t r) { return rule(r).deflection[1].absolute; }
double& ll_ratio(int32_t r) { return rule(r).deflection[1].ratio; }
double& dl_ll_defl(int32_t r) { return rule(r).deflection[2].absolute; }
double& dl_ll_ratio(int32_t r) { return rule(r).deflection[2].ratio; }
int32_t& other1_category(int32_t r) { return rule(r).deflection_int_a; }
double& other1_defl(int32_t r) { return rule(r).deflection_a.absolute; }
double& other1_ratio(int32_t r) { return rule(r).deflection_a.ratio; }
int32_t& other2_category(int32_t r) { return rule(r).deflection_int_b; }
double& other2_defl(int32_t r) { return rule(r).deflection_b.absolute; }
double& other2_ratio(int32_t r) { return rule(r).deflection_b.ratio; }
int32_t& min_flex_bar(int32_t r) { return rule(r).min_flexural_bar; }
int32_t& max_flex_bar(int32_t r) { return rule(r).max_flexural_bar; }
int32_t& shear_bar(int32_t r) { return rule(r).shear_bar; }
double& top_cover(int32_t r) { return rule(r).cover_top; }
double& bottom_cover(int32_t r) { return rule(r).cover_bottom; }
double& side_cover(int32_t r) { return rule(r).cover_side; }

// ---- pages

// A page whose commit leaves the other windows unrefreshed wraps the commit.
template <void (*commit)(int32_t, const char*, int32_t*)>
void quiet(int32_t r, const char* t, int32_t* refresh)
{
    commit(r, t, refresh);
    *refresh = 0;
}

constexpr const char* rule_label_help = "Design rules set label";

const sheet_column size_columns[] = {
    {"Label", 3, no_unit, rule_label_help, design_rule_label_text, quiet<store_design_rule_label>},
    limit_column<max_depth>("Max Depth[%s]", D, "Maximum depth to use when considering potential shapes"),
    limit_column<min_depth>("Min Depth[%s]", D, "Minimum depth to use when considering potential shapes"),
    limit_column<max_width>("Max Width[%s]", D, "Maximum width to use when considering potential shapes"),
    limit_column<min_width>("Min Width[%s]", D, "Minimum width to use when considering potential shapes"),
    limit_column<max_bending, true>("Max Bending Chk", no_unit, "Maximum Bending Code Check Allowed"),
    limit_column<max_shear, true>("Max Shear Chk", no_unit, "Maximum Shear Code Check Allowed"),
};

const sheet_column deflection_columns[] = {
    {"Label", 3, no_unit, rule_label_help, design_rule_label_text, quiet<store_design_rule_label>},
    limit_column<dl_defl>("DL Defl[%s]", Y, "Maximum deflection allowed for DL (Dead Load)"),
    limit_column<dl_ratio>("DL Ratio", no_unit, "Maximum ratio of length to deflection allowed for DL (Dead Load)"),
    limit_column<ll_defl>("LL Defl[%s]", Y, "Maximum deflection allowed for LL (Live Load)"),
    limit_column<ll_ratio>("LL Ratio", no_unit, "Maximum ratio of length to deflection allowed for LL (Live Load)"),
    limit_column<dl_ll_defl>("DL+LL Defl[%s]", Y, "Maximum deflection allowed for DL+LL (Dead Load plus Live Load)"),
    limit_column<dl_ll_ratio>("DL+LL Ratio", no_unit,
                              "Maximum ratio of length to deflection allowed for DL+LL (Dead Load plus Live Load)"),
    category_column<other1_category>("Other category (first) to which deflection criteria are to be assigned"),
    limit_column<other1_defl>("Defl[%s]", Y, "Maximum deflection allowed for first other category"),
    limit_column<other1_ratio>("Ratio", no_unit,
                               "Maximum ratio of length to deflection allowed for first other category"),
    category_column<other2_category>("Other category (second) to which deflection criteria are to be assigned"),
    limit_column<other2_defl>("Defl[%s]", Y, "Maximum deflection allowed for second other category"),
    limit_column<other2_ratio>("Ratio", no_unit,
                               "Maximum ratio of length to deflection allowed for second other category"),
};

const sheet_column concrete_columns[] = {
    label_column(rule_label_help),
    bar_column<min_flex_bar>("Min Flex Bar", "Minimum Bar Size for Flexural Steel"),
    bar_column<max_flex_bar>("Max Flex Bar", "Maximum Bar Size for Flexural Steel"),
    bar_column<shear_bar>("Shear Bar", "Bar Size for Shear Steel"),
    {"Legs per Stirrup", 4, no_unit, "Number of Legs for Shear Stirrups", legs_text, store_legs, legs_choices},
    cover_column<top_cover>("Top (Column) Cover[%s]",
                            "Top Reinforcing Cover for beams. For Columns, ReinforcingCover all the way around."),
    cover_column<bottom_cover>("Bottom Cover[%s]", "Bottom Reinforcing Cover for beams."),
    cover_column<side_cover>("Side Cover[%s]", "Side Reinforcing Cover for beams."),
};

const sheet_column general_columns[] = {
    {"Label", 3, no_unit, rule_label_help, design_rule_label_text, quiet<store_design_rule_label>},
    limit_column<max_bending, true>("Max Bending Chk", no_unit,
                                    "Maximum Bending Code Check Allowed for beams and slabs"),
    limit_column<max_shear, true>("Max Shear Chk", no_unit, "Maximum Shear Code Check Allowed for beams and slabs"),
    {"Top Cover[%s]", 1, D, "Top Reinforcing Cover for beams, slabs,footings and pile caps", plain_text<top_cover>,
     store_general_cover<top_cover>},
    {"Bottom Cover[%s]", 1, D, "Bottom Reinforcing Cover for beams, slabs,footings and pile caps",
     plain_text<bottom_cover>, store_general_cover<bottom_cover>},
};

const sheet_column beam_columns[] = {
    label_column(rule_label_help),
    {"Min Flex Bar", 4, no_unit, "Minimum Bar Size for Flexural Steel of beams", bar_text<min_flex_bar>,
     store_beam_min_bar, bar_choices<min_flex_bar>},
    {"Max Flex Bar", 4, no_unit, "Maximum Bar Size for Flexural Steel of beams", bar_text<max_flex_bar>,
     store_beam_max_bar, bar_choices<max_flex_bar>},
    bar_column<shear_bar>("Shear Bar", "Bar Size for Shear Steel of beams"),
    {"Legs per Stirrup", 1, no_unit, "Number of Legs for Shear Stirrups of beams", legs_text, store_legs},
    cover_column<side_cover>("Side Cover[%s]", "Side Reinforcing Cover for beams"),
};

const sheet_column slab_columns[] = {
    label_column("Design Rules Set Label"),
    {"Top Bar", 4, no_unit, "Top Bar Size for Flexural Steel of slabs", top_text<bar_text<slab_top_bar>>,
     store_bar<slab_top_bar>, bar_choices<slab_top_bar>},
    bar_column<slab_bottom_bar>("Bottom Bar", "Bottom/Mid Bar Size for Flexural Steel of slabs"),
    {"Max Top Bar Spacing[%s]", 1, D, "Maximum Allowable Spacing of Top bars of slabs",
     top_text<plain_text<max_top_spacing>>, store_spacing<max_top_spacing, min_top_spacing, true>},
    {"Min Top Bar Spacing[%s]", 1, D, "Minimum Allowable Spacing of Top bars of slabs",
     top_text<plain_text<min_top_spacing>>, store_spacing<min_top_spacing, max_top_spacing, false>},
    spacing_column<max_bot_spacing, min_bot_spacing, true>("Max Bot Bar Spacing[%s]",
                                                           "Maximum Allowable Spacing of Bottom/Mid bars of slabs"),
    spacing_column<min_bot_spacing, max_bot_spacing, false>("Min Bot Bar Spacing[%s]",
                                                            "Minimum Allowable Spacing of Bottom/Mid bars of slabs"),
    {"Spacing Increment[%s]", 1, D, "Nearest Spacing Increment of Bars of slabs", plain_text<spacing_increment>,
     store_not_negative<spacing_increment>},
    {"Side Cover[%s]", 1, D, "Side Cover for Slabs", plain_text<slab_side_cover>,
     store_not_negative<slab_side_cover>},
    {"Rebar Options", 4, no_unit, "Option to Place Reinforcement", option_text, store_option, option_choices},
};

constexpr const char* popup = "FULLGRID_POPUP_MENU";
constexpr int32_t toolbar = 851;

const sheet_definition rule_sheets[] = {
    define_sheet(600, "Design Size/U.C. Parameters", popup, toolbar, -1, size_columns, rule_rows),
    define_sheet(601, "Design Deflection Parameters", popup, toolbar, -1, deflection_columns, rule_rows),
    define_sheet(602, "Design Size and Code Check Parameters", popup, toolbar, -1, size_columns, rule_rows),
    define_sheet(603, "Concrete Rebar Parameters", popup, toolbar, -1, concrete_columns, rule_rows),
    define_sheet(604, "Parameters for Concrete Rebar", popup, toolbar, -1, concrete_columns, rule_rows),
    define_sheet(605, "General Design Parameters", popup, toolbar, -1, general_columns, rule_rows),
    define_sheet(606, "Beam Rebar Parameters", popup, toolbar, -1, beam_columns, rule_rows),
    define_sheet(607, "Slab Rebar Parameters", popup, toolbar, -1, slab_columns, rule_rows),
};

} // namespace

const sheet_definition* design_rule_sheet(int32_t table_id)
{
    for (const sheet_definition& s : rule_sheets)
        if (s.table_id == table_id)
            return &s;
    return nullptr;
}

void design_rule_label_text(int32_t r, char* out, int32_t* name)
{
    label_cell_text(redesign_data[r].label, label_width, out, name);
}

void store_design_rule_label(int32_t r, const char* t, int32_t*)
{
    char padded[label_size];
    set_padded_text(padded, t, label_width);
    pad_text(padded, label_width);
    if (is_blank_text(padded)) {
        set_error_entry_text(t);
        error_id = error_blank_label;
        return;
    }
    const int32_t found = find_row_by_label(t, member_design_rule_count, rule_label, label_width);
    if (found >= 0 && found != r) {
        set_error_entry_text(t);
        error_id = error_unknown_label;
        return;
    }
    std::memcpy(redesign_data[r].label, padded, label_size);
}
