#include "design/conc_design_records.h"

#include <cmath>
#include <cstdlib>

#include "analysis/frame_solution_state.h"
#include "analysis/frame_station_results.h"
#include "core/alloc_failure.h"
#include "core/product_variant.h"
#include "connections/seismic_checks.h"
#include "design/conc_member_geometry.h"
#include "design/concrete_code_factors.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/member_span_fields.h"
#include "results/frame_results_files.h"
#include "units/unit_selection.h"
#include "settings/global_params.h"

bm_term* bm_terms = nullptr;
fnd_bm_term* fnd_bm_terms = nullptr;

conc_unity_row* env_conc_bm_unity_results = nullptr;
conc_result_row* env_conc_bm_tenstl_results = nullptr;
conc_result_row* env_conc_bm_shrstl_results = nullptr;
conc_col_unity_row* env_conc_col_unity_results = nullptr;
conc_result_row* env_conc_col_tenstl_results = nullptr;
conc_result_row* env_conc_col_shrstl_results = nullptr;
int32_t env_conc_table_rows = 0;

conc_col_unity_row* conc_col_unity_results[conc_combination_slots] = {};
conc_result_row* conc_col_tenstl_results[conc_combination_slots] = {};

double member_clear_length = 0.0;
int32_t env_conc_ready = 0;
int32_t rect_capacity_flag = 0;
int32_t conc_redesign_active = 0;

namespace {

constexpr int32_t foundation_variant = 3;
constexpr int32_t design_flag_bits = 0x10 | 0x2;
constexpr int32_t member_type_beam = 1;
constexpr int32_t member_type_column = 2;

template <class T>
T* checked_alloc(size_t count, const char* name)
{
    T* block = static_cast<T*>(std::calloc(count ? count : 1, sizeof(T)));
    if (!block)
        alloc_failure_exit(name);
    return block;
}

size_t station_slots() { return static_cast<size_t>(member_result_stations > 0 ? member_result_stations : 0) + 2; }

double* station_array(const char* name) { return checked_alloc<double>(station_slots(), name); }

void release(double*& block)
{
    std::free(block);
    block = nullptr;
}

bool valid_member(int32_t member) { return bm_terms && member >= 0 && member < member_rows_allocated; }

// The eight shear and moment arrays of a member, in the order of their labels.
struct force_group {
    double** arrays[8];
};
force_group force_arrays(bm_term& t)
{
    return {{&t.pshear_y_max, &t.pshear_y_min, &t.pshear_z_max, &t.pshear_z_min, &t.pmoment_yy_max,
             &t.pmoment_zz_max, &t.pmoment_yy_min, &t.pmoment_zz_min}};
}
const char* const force_labels[8] = {
    "bm_term->pshear_y_max",   "bm_term->pshear_y_min",   "bm_term->pshear_z_max",
    "bm_term->pshear_z_min",   "bm_term->pmoment_yy_max", "bm_term->pmoment_zz_max",
    "bm_term->pmoment_yy_min", "bm_term->pmoment_zz_min"};

force_group other_arrays(bm_term& t)
{
    return {{&t.paxial_max, &t.paxial_min, &t.ptorque_max, &t.ptorque_min, &t.y_defl_max,
             &t.y_defl_min, &t.z_defl_max, &t.z_defl_min}};
}
const char* const other_labels[8] = {
    "bm_term->paxial_max", "bm_term->paxial_min", "bm_term->ptorque_max", "bm_term->ptorque_min",
    "bm_term->y_defl_max", "bm_term->y_defl_min", "bm_term->z_defl_max",  "bm_term->z_defl_min"};

void alloc_group(force_group g, const char* const labels[8])
{
    for (int32_t k = 0; k < 8; ++k) {
        std::free(*g.arrays[k]);
        *g.arrays[k] = station_array(labels[k]);
    }
}

void free_group(force_group g)
{
    for (double** a : g.arrays)
        release(*a);
}

// Max array takes a value of 0 or more, min array a value of 0 or less.
void seed(double* max_array, double* min_array, int32_t station, double value)
{
    if (value >= 0.0)
        max_array[station] = value;
    if (value <= 0.0)
        min_array[station] = value;
}

void widen(double* max_array, double* min_array, int32_t station, double value)
{
    if (value > max_array[station])
        max_array[station] = value;
    if (value < min_array[station])
        min_array[station] = value;
}

int32_t first_taking_part()
{
    for (int32_t c = 0; c < LC_count && c < conc_combination_slots; ++c)
        if (conc_combination_takes_part(c))
            return c;
    return -1;
}

using pair_update = void (*)(double* max_array, double* min_array, int32_t station, double value);

// Shears and moments of every station of the combination into the member's max/min arrays.
void update_force_arrays(int32_t member, int32_t combination, pair_update update)
{
    bm_term& t = bm_terms[member];
    for (int32_t s = 0; s < member_result_stations; ++s) {
        const member_station_forces* f = station_forces_of(combination, member, s);
        if (!f)
            return;
        update(t.pshear_y_max, t.pshear_y_min, s, f->shear_y);
        update(t.pshear_z_max, t.pshear_z_min, s, f->shear_z);
        update(t.pmoment_yy_max, t.pmoment_yy_min, s, f->moment_yy);
        update(t.pmoment_zz_max, t.pmoment_zz_min, s, f->moment_zz);
    }
}

// Axial forces, torques and deflections likewise.
void update_other_arrays(int32_t member, int32_t combination, pair_update update)
{
    bm_term& t = bm_terms[member];
    for (int32_t s = 0; s < member_result_stations; ++s) {
        if (const member_station_forces* f = station_forces_of(combination, member, s)) {
            update(t.paxial_max, t.paxial_min, s, f->axial);
            update(t.ptorque_max, t.ptorque_min, s, f->torque);
        }
        if (const member_station_deflections* d = station_deflections_of(combination, member, s)) {
            update(t.y_defl_max, t.y_defl_min, s, d->y_defl);
            update(t.z_defl_max, t.z_defl_min, s, d->z_defl);
        }
    }
}

// Stores a max/min pair, negated with max and min exchanged when `flip` is set.
void place(double* max_array, double* min_array, int32_t s, double max_value, double min_value,
           bool flip)
{
    max_array[s] = flip ? -min_value : max_value;
    min_array[s] = flip ? -max_value : min_value;
}

// 2D frame: the in-plane y shear and zz moment go where the member's rotation puts them.
void place_in_plane(bm_term& t, int32_t s, const env_force_record& e, double rotation)
{
    const double sy_max = e.max[env_shear_y], sy_min = e.min[env_shear_y];
    const double mz_max = e.max[env_moment_zz], mz_min = e.min[env_moment_zz];
    auto at = [rotation](double angle) { return std::fabs(rotation - angle) < 1e-6; };
    if (at(0.0)) {
        place(t.pshear_y_max, t.pshear_y_min, s, sy_max, sy_min, false);
        place(t.pmoment_zz_max, t.pmoment_zz_min, s, mz_max, mz_min, false);
    } else if (at(90.0)) {
        place(t.pshear_z_max, t.pshear_z_min, s, sy_max, sy_min, true);
        place(t.pmoment_yy_max, t.pmoment_yy_min, s, mz_max, mz_min, false);
    } else if (at(180.0)) {
        place(t.pshear_y_max, t.pshear_y_min, s, sy_max, sy_min, true);
        place(t.pmoment_zz_max, t.pmoment_zz_min, s, mz_max, mz_min, true);
    } else if (at(270.0)) {
        place(t.pshear_z_max, t.pshear_z_min, s, sy_max, sy_min, false);
        place(t.pmoment_yy_max, t.pmoment_yy_min, s, mz_max, mz_min, true);
    }
}

void free_per_member_tables()
{
    for (int32_t r = 0; r < env_conc_table_rows; ++r) {
        if (env_conc_bm_unity_results)
            std::free(env_conc_bm_unity_results[r].uc);
        if (env_conc_col_unity_results)
            std::free(env_conc_col_unity_results[r].uc);
        if (env_conc_bm_tenstl_results)
            free_conc_result_list_a(static_cast<cur_tenstl_term*>(env_conc_bm_tenstl_results[r].head));
        if (env_conc_bm_shrstl_results)
            free_conc_result_list_c(static_cast<shrstl_term*>(env_conc_bm_shrstl_results[r].head));
        if (env_conc_col_tenstl_results)
            free_conc_result_list_b(static_cast<col_tenstl_term*>(env_conc_col_tenstl_results[r].head));
        if (env_conc_col_shrstl_results)
            free_conc_result_list_d(static_cast<col_shrstl_term*>(env_conc_col_shrstl_results[r].head));
    }
    std::free(env_conc_bm_unity_results);
    std::free(env_conc_bm_tenstl_results);
    std::free(env_conc_bm_shrstl_results);
    std::free(env_conc_col_unity_results);
    std::free(env_conc_col_tenstl_results);
    std::free(env_conc_col_shrstl_results);
    env_conc_bm_unity_results = nullptr;
    env_conc_bm_tenstl_results = nullptr;
    env_conc_bm_shrstl_results = nullptr;
    env_conc_col_unity_results = nullptr;
    env_conc_col_tenstl_results = nullptr;
    env_conc_col_shrstl_results = nullptr;
    env_conc_table_rows = 0;
}

void alloc_per_member_tables()
{
    const int32_t rows = member_count + conc_table_spare_rows;
    env_conc_col_unity_results = checked_alloc<conc_col_unity_row>(rows, "env_conc_col_unity_results");
    env_conc_col_tenstl_results = checked_alloc<conc_result_row>(rows, "env_conc_col_tenstl_results");
    env_conc_col_shrstl_results = checked_alloc<conc_result_row>(rows, "env_conc_col_shrstl_results");
    env_conc_bm_unity_results = checked_alloc<conc_unity_row>(rows, "env_conc_bm_unity_results");
    env_conc_bm_tenstl_results = checked_alloc<conc_result_row>(rows, "env_conc_bm_tenstl_results");
    env_conc_bm_shrstl_results = checked_alloc<conc_result_row>(rows, "env_conc_bm_shrstl_results");
    env_conc_table_rows = rows;
    for (int32_t r = 0; r < rows; ++r) {
        env_conc_bm_unity_results[r] = {conc_state_designed, r, nullptr, 0};
        env_conc_bm_tenstl_results[r] = {conc_state_designed, r, nullptr};
        env_conc_bm_shrstl_results[r] = {conc_state_designed, r, nullptr};
        env_conc_col_unity_results[r] = {r, conc_state_not_designed, nullptr, 0};
        env_conc_col_tenstl_results[r] = {conc_state_not_designed, r, nullptr};
        env_conc_col_shrstl_results[r] = {conc_state_designed, r, nullptr};
    }
}

void reset_tenstl_term(cur_tenstl_term* t, int32_t span)
{
    cur_tenstl_term* next = t->next;
    *t = cur_tenstl_term{};
    t->span = span;
    for (auto& pair : t->bars)
        pair[0] = pair[1] = -1;
    t->span_start = -1.0;
    t->span_end = -1.0;
    t->next = next;
}

void reset_col_tenstl_term(col_tenstl_term* t, int32_t span)
{
    *t = col_tenstl_term{};
    t->span = span;
    t->bar_count = t->bar_size = -1;
    t->span_start = t->span_end = -1.0;
    t->mc_z = t->mc_y = -1.0;
    t->na_y = t->na_z = -999.0;
}

void free_fnd_station_arrays(fnd_bm_term& t)
{
    double** arrays[12] = {&t.pshear_y_max,   &t.pshear_y_min,   &t.pshear_z_max, &t.pshear_z_min,
                           &t.pmoment_yy_max, &t.pmoment_zz_max, &t.pmoment_yy_min,
                           &t.pmoment_zz_min, &t.paxial_max,     &t.paxial_min,   &t.ptorque_max,
                           &t.ptorque_min};
    for (double** a : arrays)
        release(*a);
}

}  // namespace

void alloc_conc_term_tables()
{
    if (!bm_terms)
        bm_terms = checked_alloc<bm_term>(member_rows_allocated, "bm_term");
    if (!fnd_bm_terms)
        fnd_bm_terms = checked_alloc<fnd_bm_term>(fnd_beam_capacity, "fnd_bm_term");
}

void clear_conc_results()
{
    clear_env_conc_results();
    alloc_conc_term_tables();
    if (product_variant == foundation_variant) {
        for (int32_t b = 0; b < fnd_beam_count; ++b)
            alloc_fnd_beam_terms(b);
    } else {
        for (int32_t m = 0; m < member_count; ++m)
            alloc_beam_face_lists(m);
    }
}

void clear_env_conc_results()
{
    env_conc_ready = 0;
    rect_capacity_flag = 0;
    if (product_variant == foundation_variant)
        return;
    set_tbeam_flanges(-1, nullptr);
    // clear_results frees the previous tables first; freeing here too keeps a missed call from
    // leaking them.
    free_per_member_tables();
    alloc_per_member_tables();
}

void alloc_fnd_beam_terms(int32_t beam)
{
    alloc_conc_term_tables();
    if (beam < 0 || beam >= fnd_beam_capacity)
        return;
    fnd_bm_term& t = fnd_bm_terms[beam];
    t.flags = fnd_beams[beam].member_flags;
    if (!t.unity)
        t.unity = checked_alloc<conc_unity_row>(1, "fnd_bm_term->unity");
    else
        std::free(t.unity->uc);
    if (!t.tenstl)
        t.tenstl = checked_alloc<conc_result_row>(1, "fnd_bm_term->tenstl");
    else
        free_conc_result_list_a(static_cast<cur_tenstl_term*>(t.tenstl->head));
    if (!t.shrstl)
        t.shrstl = checked_alloc<conc_result_row>(1, "fnd_bm_term->shrstl");
    else
        free_conc_result_list_c(static_cast<shrstl_term*>(t.shrstl->head));
    *t.unity = {conc_state_designed, beam, nullptr, 0};
    *t.tenstl = {conc_state_designed, beam, nullptr};
    *t.shrstl = {conc_state_designed, beam, nullptr};
    free_fnd_station_arrays(t);
    const bool designed = (t.flags & design_flag_bits) == design_flag_bits;
    if (!global_params.fnd_concrete_code || units_selection.consistent_units != 0 || !designed)
        return;
    t.pshear_y_max = station_array("fnd_bm_term->pshear_y_max");
    t.pshear_y_min = station_array("fnd_bm_term->pshear_y_min");
    t.pshear_z_max = station_array("fnd_bm_term->pshear_z_max");
    t.pshear_z_min = station_array("fnd_bm_term->pshear_z_min");
    t.pmoment_yy_max = station_array("fnd_bm_term->pmoment_yy_max");
    t.pmoment_zz_max = station_array("fnd_bm_term->pmoment_zz_max");
    t.pmoment_yy_min = station_array("fnd_bm_term->pmoment_yy_min");
    t.pmoment_zz_min = station_array("fnd_bm_term->pmoment_zz_min");
    t.paxial_max = station_array("fnd_bm_term->paxial_max");
    t.paxial_min = station_array("fnd_bm_term->paxial_min");
    t.ptorque_max = station_array("fnd_bm_term->ptorque_max");
    t.ptorque_min = station_array("fnd_bm_term->ptorque_min");
}

void alloc_beam_face_lists(int32_t member)
{
    alloc_conc_term_tables();
    if (member < 0 || member >= member_count || member >= member_rows_allocated)
        return;
    bm_term& t = bm_terms[member];
    std::free(t.i_facelist);
    std::free(t.j_facelist);
    std::free(t.i_ypntloads);
    std::free(t.j_ypntloads);
    std::free(t.tension_flag);
    t.i_facelist = t.j_facelist = nullptr;
    t.i_ypntloads = t.j_ypntloads = t.tension_flag = nullptr;
    // Station arrays left by an interrupted pass are released, not dropped.
    free_group(force_arrays(t));
    free_group(other_arrays(t));
    if (bm_data[member].material_type != material_concrete)
        return;
    const size_t spans = static_cast<size_t>(member_span_count(member)) + 2;
    t.i_facelist = checked_alloc<double>(spans, "bm_term->i_facelist");
    t.j_facelist = checked_alloc<double>(spans, "bm_term->j_facelist");
    const int32_t type = member_design_type(member);
    if (type == member_type_beam) {
        t.i_ypntloads = checked_alloc<int32_t>(spans, "bm_term->i_ypntloads");
        t.j_ypntloads = checked_alloc<int32_t>(spans, "bm_term->j_ypntloads");
    } else if (type == member_type_column) {
        t.tension_flag = checked_alloc<int32_t>(spans, "bm_term->tension_flag");
    }
}

int32_t conc_combination_takes_part(int32_t combination)
{
    if (combination < 0 || combination >= LC_count || !LC_data)
        return 0;
    const load_combination_record& lc = LC_data[combination];
    bool taken = false;
    if (results_read_from_file)
        taken = results_file_enveloped ? lc.solve != 0 : lc.solved != 0;
    else if (solution_kind == solution_single)
        taken = combination == current_combination;
    else if (solution_kind == solution_envelope || solution_kind == solution_batch)
        taken = lc.solve != 0;
    return taken && lc.design_concrete != 0 && !combination_has_om_factor(combination);
}

void alloc_member_force_results(int32_t member)
{
    alloc_conc_term_tables();
    if (!valid_member(member))
        return;
    alloc_group(force_arrays(bm_terms[member]), force_labels);
    if (env_results_in_use || solution_kind == solution_envelope)
        return;
    const int32_t c = first_taking_part();
    if (c >= 0)
        update_force_arrays(member, c, seed);
}

void alloc_member_results(int32_t member)
{
    alloc_conc_term_tables();
    if (!valid_member(member))
        return;
    alloc_group(other_arrays(bm_terms[member]), other_labels);
    const int32_t c = first_taking_part();
    if (c >= 0)
        update_other_arrays(member, c, seed);
}

void fill_member_force_results(int32_t member, int32_t combination)
{
    if (valid_member(member) && bm_terms[member].pshear_y_max)
        update_force_arrays(member, combination, widen);
}

void fill_member_results(int32_t member, int32_t combination)
{
    if (valid_member(member) && bm_terms[member].paxial_max)
        update_other_arrays(member, combination, widen);
}

void fill_member_env_results(int32_t member)
{
    if (!valid_member(member) || !bm_terms[member].pshear_y_max)
        return;
    bm_term& t = bm_terms[member];
    for (int32_t s = 0; s < member_result_stations; ++s) {
        const env_force_record* e = env_station_forces_of(member, s);
        if (!e)
            break;
        if (product_variant == 1) {
            place_in_plane(t, s, *e, member < member_count ? bm_data[member].rotate : 0.0);
        } else {
            place(t.pshear_y_max, t.pshear_y_min, s, e->max[env_shear_y], e->min[env_shear_y], false);
            place(t.pshear_z_max, t.pshear_z_min, s, e->max[env_shear_z], e->min[env_shear_z], false);
            place(t.pmoment_yy_max, t.pmoment_yy_min, s, e->max[env_moment_yy],
                  e->min[env_moment_yy], false);
            place(t.pmoment_zz_max, t.pmoment_zz_min, s, e->max[env_moment_zz],
                  e->min[env_moment_zz], false);
        }
    }
    // A max below 0 or a min above 0 means the other sign never occurs: no demand of that sign.
    double* maxes[4] = {t.pshear_y_max, t.pshear_z_max, t.pmoment_yy_max, t.pmoment_zz_max};
    double* mins[4] = {t.pshear_y_min, t.pshear_z_min, t.pmoment_yy_min, t.pmoment_zz_min};
    for (int32_t k = 0; k < 4; ++k)
        for (int32_t s = 0; s < member_result_stations; ++s) {
            if (maxes[k][s] < 0.0)
                maxes[k][s] = 0.0;
            if (mins[k][s] > 0.0)
                mins[k][s] = 0.0;
        }
}

void free_member_results(int32_t member)
{
    if (valid_member(member))
        free_group(other_arrays(bm_terms[member]));
}

void free_member_force_results(int32_t member)
{
    if (valid_member(member))
        free_group(force_arrays(bm_terms[member]));
}

void init_tenstl_results(cur_tenstl_term** head, int32_t span_count, int32_t allocate)
{
    if (!head)
        return;
    if (allocate) {
        free_conc_result_list_a(*head);
        *head = nullptr;
        cur_tenstl_term** link = head;
        for (int32_t s = 1; s <= span_count; ++s) {
            *link = checked_alloc<cur_tenstl_term>(1, "cur_tenstl_term in init_tenstl_results");
            reset_tenstl_term(*link, s);
            link = &(*link)->next;
        }
        return;
    }
    int32_t s = 1;
    for (cur_tenstl_term* t = *head; t; t = t->next)
        reset_tenstl_term(t, s++);
}

void init_shrstl_term(shrstl_term* term, int32_t span)
{
    shrstl_term* const next = term->next;
    *term = shrstl_term{};
    term->span = span;
    term->next = next;
    for (int32_t r = 0; r < 4; ++r) {
        term->spaces[r] = term->bar[r] = term->spacing[r] = -1;
        term->spacing_value[r] = -1.0;
    }
    for (int32_t i = 0; i < 6; ++i) {
        term->bounds[i] = -1;
        term->bound_distance[i] = -1.0;
    }
}

void init_shrstl_results(shrstl_term** head, int32_t span_count)
{
    if (!head)
        return;
    free_conc_result_list_c(*head);
    *head = nullptr;
    shrstl_term** link = head;
    for (int32_t s = 1; s <= span_count; ++s) {
        *link = checked_alloc<shrstl_term>(1, "shrstl_term");
        init_shrstl_term(*link, s);
        link = &(*link)->next;
    }
}

void init_col_tenstl_results(col_tenstl_term** head, int32_t span_count)
{
    if (!head)
        return;
    free_conc_result_list_b(*head);
    *head = nullptr;
    col_tenstl_term** link = head;
    for (int32_t s = 1; s <= span_count; ++s) {
        *link = checked_alloc<col_tenstl_term>(1, "cur_tenstl_term in init_col_tenstl_results");
        reset_col_tenstl_term(*link, s);
        link = &(*link)->next_span;
    }
}

void init_3d_term_chain(cur_3D_term* head)
{
    for (cur_3D_term* t = head; t; t = t->next) {
        cur_3D_term* next = t->next;
        *t = cur_3D_term{};
        for (int32_t& b : t->region_bounds)
            b = -1;
        t->next = next;
    }
}

namespace {
// Member count + 1 when the slot was made here; 0 for a slot filled elsewhere.
int32_t conc_col_slot_members[conc_combination_slots] = {};
}

void alloc_conc_col_tables(int32_t slot)
{
    if (slot < 0 || slot >= conc_combination_slots || conc_col_unity_results[slot])
        return;
    conc_col_unity_results[slot] = checked_alloc<conc_col_unity_row>(member_count, "conc_col_unity_results");
    conc_col_tenstl_results[slot] =
        checked_alloc<conc_result_row>(member_count + conc_table_spare_rows, "conc_col_tenstl_results");
    conc_col_slot_members[slot] = member_count + 1;
    for (int32_t m = 0; m < member_count; ++m)
        conc_col_unity_results[slot][m] = {m, conc_state_not_designed, nullptr, 0};
    for (int32_t m = 0; m < member_count + conc_table_spare_rows; ++m)
        conc_col_tenstl_results[slot][m] = {conc_state_not_designed, m, nullptr};
}

void free_conc_col_tables()
{
    for (int32_t slot = 0; slot < conc_combination_slots; ++slot) {
        // Rows are walked by the count they were made with, whatever the model holds now.
        const int32_t members = conc_col_slot_members[slot] ? conc_col_slot_members[slot] - 1 : member_count;
        conc_col_slot_members[slot] = 0;
        if (conc_col_unity_results[slot]) {
            for (int32_t m = 0; m < members; ++m)
                std::free(conc_col_unity_results[slot][m].uc);
        }
        if (conc_col_tenstl_results[slot]) {
            for (int32_t m = 0; m < members + conc_table_spare_rows; ++m)
                free_conc_result_list_b(static_cast<col_tenstl_term*>(conc_col_tenstl_results[slot][m].head));
        }
        std::free(conc_col_unity_results[slot]);
        std::free(conc_col_tenstl_results[slot]);
        conc_col_unity_results[slot] = nullptr;
        conc_col_tenstl_results[slot] = nullptr;
    }
}

namespace {
template <class T, class Link>
void free_chain(T* head, Link link)
{
    while (head) {
        T* next = head->*link;
        std::free(head);
        head = next;
    }
}
}  // namespace

void free_conc_result_list_a(cur_tenstl_term* head) { free_chain(head, &cur_tenstl_term::next); }
void free_conc_result_list_b(col_tenstl_term* head) { free_chain(head, &col_tenstl_term::next_span); }
void free_conc_result_list_c(shrstl_term* head) { free_chain(head, &shrstl_term::next); }
void free_conc_result_list_d(col_shrstl_term* head) { free_chain(head, &col_shrstl_term::next); }
void free_3d_term_chain(cur_3D_term* head) { free_chain(head, &cur_3D_term::next); }

void free_env_conc_results()
{
    free_per_member_tables();
    conc_redesign_active = 0;
}
