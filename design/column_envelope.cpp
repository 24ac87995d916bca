#include "design/column_envelope.h"

#include <cstdlib>

#include "analysis/frame_solution_state.h"
#include "analysis/frame_station_results.h"
#include "connections/seismic_checks.h"
#include "core/alloc_failure.h"
#include "design/bar_size_table.h"
#include "design/conc_design_records.h"
#include "design/conc_member_geometry.h"
#include "model/frame_tables.h"
#include "model/member_span_fields.h"
#include "model/table_basics.h"
#include "units/unit_selection.h"

namespace {

constexpr int32_t designed_flag_bits = 0x10 | 0x2;
constexpr int32_t member_type_column = 2;

template <class T>
T* zeroed(const char* name)
{
    T* p = static_cast<T*>(std::calloc(1, sizeof(T)));
    if (p == nullptr) alloc_failure_exit(name);
    return p;
}

// The bending values of a combination's record; the shear values stay, as the shear design
// writes them after the envelope.
void set_bending(env_conc_uc_col_term* e, const conc_col_results& r, int32_t combination)
{
    e->unity_ratio = r.unity_ratio;
    e->station = r.station;
    e->phi = r.phi;
    e->pcap = r.pcap;
    e->mcap_z = r.mcap_z;
    e->mcap_y = r.mcap_y;
    e->contour_z = r.contour_z;
    e->contour_y = r.contour_y;
    e->exponent = r.exponent;
    e->p = r.p;
    e->my = r.my;
    e->mz = r.mz;
    e->combination = combination + 1;
}

env_conc_uc_col_term* envelope_record(const conc_col_results& r, int32_t combination)
{
    auto* e = zeroed<env_conc_uc_col_term>("env_conc_uc_col_term");
    set_bending(e, r, combination);
    return e;
}

col_tenstl_term* copy_chain(const col_tenstl_term* source)
{
    col_tenstl_term* head = nullptr;
    col_tenstl_term** link = &head;
    for (bool first = true; source != nullptr; source = source->next_span, first = false) {
        *link = zeroed<col_tenstl_term>(first ? "env_col_tenstl_term" : "env_col_tenstl_term->next_span");
        **link = *source;
        (*link)->next_span = nullptr;
        link = &(*link)->next_span;
    }
    return head;
}

void first_envelope(int32_t lc)
{
    env_conc_ready = 1;
    for (int32_t m = 0; m < member_count && m < env_conc_table_rows; ++m) {
        const conc_col_unity_row& u = conc_col_unity_results[lc][m];
        const conc_result_row& t = conc_col_tenstl_results[lc][m];
        conc_col_unity_row& eu = env_conc_col_unity_results[m];
        conc_result_row& et = env_conc_col_tenstl_results[m];
        eu = {u.member, u.state, nullptr, u.flags};
        free_conc_result_list_b(static_cast<col_tenstl_term*>(et.head));
        et = {t.state, t.member, nullptr};
        if (u.state != conc_state_designed || u.uc == nullptr) continue;
        et.head = copy_chain(static_cast<const col_tenstl_term*>(t.head));
        eu.uc = envelope_record(*static_cast<const conc_col_results*>(u.uc), lc);
    }
}

void later_envelope(int32_t lc)
{
    for (int32_t m = 0; m < member_count && m < env_conc_table_rows; ++m) {
        const conc_col_unity_row& u = conc_col_unity_results[lc][m];
        conc_col_unity_row& eu = env_conc_col_unity_results[m];
        if (eu.state != conc_state_designed || u.state != conc_state_designed) continue;
        auto* env_span = static_cast<col_tenstl_term*>(env_conc_col_tenstl_results[m].head);
        auto* span = static_cast<const col_tenstl_term*>(conc_col_tenstl_results[lc][m].head);
        for (; env_span != nullptr && span != nullptr; env_span = env_span->next_span, span = span->next_span) {
            if (bar_area_times(span->bar_size, span->bar_count) > bar_area_times(env_span->bar_size, env_span->bar_count)) {
                col_tenstl_term* link = env_span->next_span;
                *env_span = *span;
                env_span->next_span = link;
            }
        }
        eu.flags |= u.flags;
        if (u.uc == nullptr) continue;
        const auto& r = *static_cast<const conc_col_results*>(u.uc);
        if (eu.uc == nullptr)
            eu.uc = envelope_record(r, lc);
        else if (r.unity_ratio > static_cast<env_conc_uc_col_term*>(eu.uc)->unity_ratio)
            set_bending(static_cast<env_conc_uc_col_term*>(eu.uc), r, lc);
    }
}

void mark_tension_spans(int32_t lc)
{
    if (bm_terms == nullptr) return;
    for (int32_t m = 0; m < member_count; ++m) {
        const member_record& r = bm_data[m];
        if ((r.member_flags & designed_flag_bits) != designed_flag_bits || r.material_type != material_concrete ||
            member_design_type(m) != member_type_column || bm_terms[m].tension_flag == nullptr)
            continue;
        for (int32_t st = 0; st < member_result_stations; ++st) {
            const member_station_forces* f = station_forces_of(lc, m, st);
            if (f == nullptr || f->axial >= 0.0) continue;
            int32_t span = 0;
            span_of_station(m, st, &span);
            bm_terms[m].tension_flag[span] = 1;
        }
    }
}

}  // namespace

void env_conc_col_results(int32_t combination)
{
    const int32_t lc = combination < 0 ? current_combination : combination;
    if (lc < 0 || lc >= LC_count || lc >= conc_combination_slots) return;
    if (LC_data[lc].design_concrete == 0 || combination_has_om_factor(lc) != 0) return;
    if (units_selection.consistent_units != 0) return;
    if (conc_col_unity_results[lc] == nullptr || conc_col_tenstl_results[lc] == nullptr) return;
    if (env_conc_col_unity_results == nullptr || env_conc_col_tenstl_results == nullptr) return;
    if (env_conc_ready == 0)
        first_envelope(lc);
    else
        later_envelope(lc);
    mark_tension_spans(lc);
}
