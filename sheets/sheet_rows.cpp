#include "sheets/sheet_rows.h"

#include "core/product_variant.h"
#include "model/design_rules.h"
#include "model/drawing_grids.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/load_lists.h"
#include "model/material_tables.h"
#include "model/wall_tables.h"
#include "results/design_cut_list.h"

int32_t used_category_list[used_category_slots];
int32_t used_category_point_counts[used_category_slots];
int32_t used_category_line_counts[used_category_slots];
int32_t used_category_area_counts[used_category_slots];

namespace {

// Index of the n-th entry for which `of_kind` holds, walking the list in order; -1 past the end.
template <class Test>
int32_t nth_entry(int32_t count, int32_t n, Test of_kind)
{
    int32_t seen = -1;
    for (int32_t i = 0; i < count; ++i)
        if (of_kind(i) && ++seen == n)
            return i;
    return -1;
}

template <class Test>
int32_t count_entries(int32_t count, Test of_kind)
{
    int32_t found = 0;
    for (int32_t i = 0; i < count; ++i)
        if (of_kind(i))
            ++found;
    return found;
}

int32_t footing_definition_rows()
{
    return program_footing_def_count();
}

} // namespace

int32_t nth_point_load_of_kind(int32_t n, int32_t kind)
{
    return nth_entry(cur_point_load_count, n, [kind](int32_t i) { return cur_point_loads[i].int_two == kind; });
}
int32_t count_point_loads_of_kind(int32_t kind)
{
    return count_entries(cur_point_load_count, [kind](int32_t i) { return cur_point_loads[i].int_two == kind; });
}
int32_t nth_direct_dist_load_of_kind(int32_t n, int32_t kind)
{
    return nth_entry(cur_direct_dist_load_count, n,
                     [kind](int32_t i) { return cur_direct_dist_loads[i].int_two == kind; });
}
int32_t count_direct_dist_loads_of_kind(int32_t kind)
{
    return count_entries(cur_direct_dist_load_count,
                         [kind](int32_t i) { return cur_direct_dist_loads[i].int_two == kind; });
}
int32_t nth_surface_load_of_kind(int32_t n, int32_t kind)
{
    return nth_entry(cur_surface_load_count, n,
                     [kind](int32_t i) { return cur_surface_loads[i].element_kind == kind; });
}
int32_t count_surface_loads_of_kind(int32_t kind)
{
    return count_entries(cur_surface_load_count,
                         [kind](int32_t i) { return cur_surface_loads[i].element_kind == kind; });
}

int32_t count_members_of_material(int32_t material, int32_t type_bits, int32_t)
{
    int32_t found = 0;
    for (int32_t m = 0; m < member_count; ++m) {
        if (bm_data[m].material_type != material)
            continue;
        const int32_t type = aisc_parms ? aisc_parms[m].int_first : 0;
        if (type_bits == 0 || (type >= 0 && type <= 4 && (type_bits & (1 << type))))
            ++found;
    }
    return found;
}

int32_t used_load_categories()
{
    // One pass over each table: the counts are taken whenever the sheet asks for its rows.
    int32_t points[used_category_slots] = {}, lines[used_category_slots] = {}, areas[used_category_slots] = {};
    auto count = [](int32_t* counts, int32_t category) {
        if (category >= 0 && category < used_category_slots)
            ++counts[category];
    };
    for (int32_t i = 0; i < fnd_point_load_count; ++i)
        count(points, fnd_point_loads[i].category);
    for (int32_t i = 0; i < fnd_line_load_count; ++i)
        count(lines, fnd_line_loads[i].category);
    for (int32_t i = 0; i < fnd_area_load_count; ++i)
        count(areas, fnd_area_loads[i].category);
    int32_t used = 0;
    for (int32_t c = 0; c < used_category_slots; ++c) {
        if (points[c] + lines[c] + areas[c] == 0)
            continue;
        used_category_list[used] = c;
        used_category_point_counts[used] = points[c];
        used_category_line_counts[used] = lines[c];
        used_category_area_counts[used] = areas[c];
        ++used;
    }
    for (int32_t i = used; i < used_category_slots; ++i)
        used_category_list[i] = used_category_point_counts[i] = used_category_line_counts[i] =
            used_category_area_counts[i] = 0;
    return used;
}

void sheet_row_count(const grid_def* def, int32_t, int32_t* count)
{
    *count = 0;
    if (!def)
        return;
    switch (def->table_id) {
    case 530: *count = mat_gen_count; break;
    case 531: *count = mat_hrstl_count; break;
    case 532: *count = mat_cfstl_count; break;
    case 533: case 30011: *count = mat_conc_count; break;
    case 534: *count = mat_masonry_count; break;
    case 535: *count = mat_alum_count; break;
    case 682: *count = mat_nds_count; break;
    case 540: *count = HR_section_set_count; break;
    case 541: *count = CF_section_set_count; break;
    case 542: *count = NDS_section_set_count; break;
    case 543: *count = GEN_section_set_count; break;
    case 544: *count = CONC_section_set_count; break;
    case 571: *count = AL_section_set_count; break;
    case 550: *count = joint_count; break;
    case 570: *count = boundary_record_count; break;
    case 580: case 581: case 588: *count = member_count; break;
    case 582: case 590: *count = count_members_of_material(1, 0, 0); break;
    case 583: *count = count_members_of_material(2, 0, 0); break;
    case 584: *count = count_members_of_material(3, 0, 0); break;
    case 586: *count = count_members_of_material(5, 2, 0); break;
    case 587: *count = count_members_of_material(5, 1 + 4 + 8 + 16, 0); break;
    case 589: *count = count_members_of_material(6, 0, 0); break;
    case 600: case 601: case 602: case 603: case 604: case 605: case 606: case 607: case 613: case 30124:
    case 30125:
        *count = member_design_rule_count;
        break;
    case 598: case 599: case 608: case 609: case 611: case 612: case 617: case 618: case 619: case 623:
    case 624: case 625: case 626: case 627: case 628:
        *count = wall_rule_count;
        break;
    case 622: *count = connection_rule_count; break;
    case 610: *count = cur_node_load_count; break;
    case 620: *count = count_point_loads_of_kind(2); break;
    case 621: *count = count_point_loads_of_kind(7); break;
    case 630: *count = cur_dist_load_count; break;
    case 635: *count = count_direct_dist_loads_of_kind(2); break;
    case 636: *count = count_direct_dist_loads_of_kind(7); break;
    case 637: *count = cur_area_load_count; break;
    case 659: *count = count_surface_loads_of_kind(7); break;
    case 660: *count = count_surface_loads_of_kind(3); break;
    case 640: case 641: *count = LC_count; break;
    case 650: case 651: *count = plate_count; break;
    case 680: *count = rigid_diaphragm_count; break;
    case 685: case 686: case 687: case 697: case 30010: case 30013: case 30015:
        *count = footing_definition_rows();
        break;
    case 696: *count = fnd_LC_count; break;
    case 700: *count = 1000; break;
    case 703: case 704: *count = area_load_def_count; break;
    case 811: *count = pg_h_count; break;
    case 812: *count = pg_v_count; break;
    case 30000: *count = fnd_point_count; break;
    case 30001: *count = fnd_beam_count; break;
    case 30002: *count = fnd_slab_count; break;
    case 30003: *count = cur_FNDarea_load_count; break;
    case 30004: *count = cur_FNDpoint_load_count; break;
    case 30005: *count = cur_FNDline_load_count; break;
    case 30006: *count = static_cast<int32_t>(free_design_cuts.size()); break;
    case 30007: *count = fnd_strip_count; break;
    case 30008: *count = fnd_soil_region_count; break;
    case 30009: *count = fnd_point_support_count; break;
    case 30012: *count = fnd_pedestal_count; break;
    case 30014: *count = used_load_categories(); break;
    case 30016: *count = fnd_pile_def_count; break;
    case 30017: case 30018: case 30019: *count = fnd_pilecap_def_count; break;
    case 30030: case 30031: case 30032: case 30033: case 30034: *count = fnd_retainwall_def_count; break;
    case 30040: *count = fnd_retaining_wall_count; break;
    default: break;
    }
    if (*count < 0)
        *count = 0;
}

int32_t sheet_row_count(const grid_def* def)
{
    int32_t count = 0;
    sheet_row_count(def, def ? def->floor_index : 0, &count);
    return count;
}
