#include "sections/shapes/edit_shape_store.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "analysis/frame_stiffness_state.h"
#include "core/error_state.h"
#include "core/text_fields.h"
#include "floor/floor_plans.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "model/section_lookup.h"
#include "sections/design_lists/design_lists.h"
#include "sections/shape_props.h"
#include "settings/shape_database_globals.h"
#include "settings/shape_records.h"
#include "sections/shapes/shape_dialog_state.h"

namespace {

constexpr int32_t error_blank_name = 1118;
constexpr int32_t error_name_taken = 1110;
constexpr int32_t error_no_such_shape = 1086;

struct slot_range {
    int32_t first, last;
};

void rename_field(char* field, const char* old_name, const char* new_name)
{
    if (labels_equal(field, old_name)) {
        std::snprintf(field, 33, "%s", new_name);
        pad_text(field, label_length);
    }
}

struct set_table {
    section_set_record** data;
    int32_t* count;
};

const set_table set_tables[] = {{&HR_section_set_data, &HR_section_set_count},
                                {&CF_section_set_data, &CF_section_set_count},
                                {&NDS_section_set_data, &NDS_section_set_count},
                                {&CONC_section_set_data, &CONC_section_set_count},
                                {&GEN_section_set_data, &GEN_section_set_count},
                                {&AL_section_set_data, &AL_section_set_count}};

bool design_list_named(const char* name)
{
    for (int32_t i = 0; i < design_list_count; ++i)
        if (rdsn_list_data[i] && labels_equal(rdsn_list_data[i]->name, name))
            return true;
    return false;
}

} // namespace

int32_t stored_edit_slots(int32_t type, int32_t rz_accepted, int32_t* out)
{
    std::vector<slot_range> ranges;
    switch (type) {
    case 1: ranges = {{0, 13}, {16, 16}, {19, 19}}; break;
    case 2: case 3: case 5: case 8: case 9: case 91: ranges = {{0, 15}}; break;
    case 4: ranges = {{0, 13}, {15, 15}}; break;
    case 6: ranges = {{0, 16}}; break;
    case 7: ranges = {{0, 3}, {6, 7}, {10, 11}, {15, 16}}; break;
    case 99: ranges = {{0, 0}, {2, 2}, {4, 15}}; break;
    case 200: ranges = {{0, 3}, {5, 12}, {14, 15}}; break;
    case 201: case 204: ranges = {{0, 12}, {14, 15}}; break;
    case 202: ranges = {{0, 3}, {5, 7}, {10, 16}}; break;
    case 203: ranges = {{0, 8}, {10, 16}}; break;
    case 205: ranges = {{0, 12}, {14, 16}}; break;
    case 206: ranges = {{0, 3}, {5, 12}, {14, 17}}; break;
    case 207: ranges = {{0, 12}, {14, 15}, {17, 17}}; break;
    case 450: case 451: ranges = {{0, 7}, {10, 11}, {15, 15}, {17, 17}}; break;
    case 452: ranges = {{0, 7}, {10, 12}, {15, 17}}; break;
    case 453: case 458: ranges = {{0, 7}, {10, 11}, {13, 13}, {15, 15}, {17, 17}}; break;
    case 457: ranges = {{0, 7}, {10, 13}, {15, 17}}; break;
    case 459: ranges = {{0, 7}, {10, 12}, {14, 15}, {17, 17}}; break;
    case 454: case 455: case 456: ranges = {{0, 1}, {3, 3}, {6, 7}, {10, 10}}; break;
    case 460: ranges = {{0, 2}, {6, 7}, {10, 10}}; break;
    case 461: ranges = {{0, 3}, {6, 7}, {10, 10}}; break;
    default: break;
    }
    int32_t n = 0;
    for (const slot_range& r : ranges)
        for (int32_t s = r.first; s <= r.last; ++s)
            out[n++] = s;
    if (rz_accepted && (type == 7 || type == 457))
        out[n++] = type == 7 ? 5 : 14;
    return n;
}

int32_t check_edited_shape_name(const char* typed, const char* old_name, int32_t* changed)
{
    char name[33];
    std::snprintf(name, sizeof name, "%s", typed ? typed : "");
    pad_text(name, label_length);
    if (is_blank_text(name)) {
        error_id = error_blank_name;
        std::snprintf(error_entry_text, sizeof error_entry_text, "Blank Shape Name");
        return 0;
    }
    *changed = labels_equal(name, old_name) ? 0 : 1;
    if (!*changed)
        return 1;
    int32_t type = -1, family = -1;
    section_props props{};
    get_shape_props(name, &type, &family, &props, 0);
    if (error_id == error_no_such_shape)
        error_id = 0;
    bool taken = type >= 0 || design_list_named(name);
    for (int32_t i = 1; !taken && i <= shape_count && i < static_cast<int32_t>(shapename.size()); ++i)
        taken = labels_equal(shapename[i].data(), name);
    if (taken) {
        error_id = error_name_taken;
        std::snprintf(error_entry_text, sizeof error_entry_text, "%s", name);
        return 0;
    }
    return 1;
}

void rename_shape_in_model(const char* old_name, const char* new_name)
{
    for (int32_t f = 0; f < floor_count; ++f) {
        floor_plan* floor = floor_plan_table[f];
        if (!floor)
            continue;
        for (int32_t b = 0; b < floor->beam_count; ++b) {
            rename_field(floor->beams[b].section, old_name, new_name);
            rename_field(floor->beams[b].shape, old_name, new_name);
        }
        for (int32_t c = 0; c < floor->column_count; ++c) {
            rename_field(floor->columns[c].section, old_name, new_name);
            rename_field(floor->columns[c].shape, old_name, new_name);
        }
    }
    for (int32_t m = 0; bm_data && m < member_count; ++m)
        rename_field(bm_data[m].shape, old_name, new_name);
    for (const set_table& table : set_tables)
        for (int32_t s = 0; *table.data && s < *table.count; ++s)
            rename_field((*table.data)[s].shape, old_name, new_name);
}

int32_t store_edited_shape(int32_t index, int32_t type, const char* typed_name, const char* old_name,
                           const double* edit_copy, int32_t changed, int32_t rz_accepted, double f,
                           int32_t* name_changed)
{
    if (index < 1 || index > shape_count || index >= static_cast<int32_t>(db_parms.size()))
        return 0;
    if (!check_edited_shape_name(typed_name, old_name, name_changed))
        return 0;
    char name[33];
    std::snprintf(name, sizeof name, "%s", typed_name);
    pad_text(name, label_length);
    if (*name_changed || changed) {
        shapes_modified = 1;
        mark_shape_db_modified(cur_shape_db);
    }
    if (*name_changed) {
        std::memcpy(shapename[index].data(), name, sizeof name);
        rename_shape_in_model(old_name, name);
    }
    if (!changed)
        return 1;
    stiffness_valid = 0;
    int32_t slots[24];
    const int32_t n = stored_edit_slots(type, rz_accepted, slots);
    double* props = db_parms[index].props;
    for (int32_t i = 0; i < n; ++i)
        props[slots[i]] = edit_copy[slots[i]];
    const double f2 = f * f, f4 = f2 * f2;
    for (const set_table& table : set_tables)
        for (int32_t s = 0; *table.data && s < *table.count; ++s) {
            section_set_record& set = (*table.data)[s];
            if (!labels_equal(set.shape, name))
                continue;
            set.area = props[0] / f2;
            set.inertia_a = props[7] / f4;
            set.inertia_b = props[6] / f4;
            set.torsion = props[10] / f4;
        }
    return 1;
}
