#include "results/result_sort.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

#include "analysis/fnd_results_recovery.h"
#include "analysis/plate_element_forces.h"
#include "core/product_variant.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/small_geometry.h"

int32_t results_listed_by_item = 0;
int32_t result_sort_mode = 1;

namespace {

constexpr int32_t no_result = 2;

// The record arrays that a display order applies to. The soil pressures and the reactions show
// the same reaction records, so one order serves both.
enum record_group { reaction_records, deflection_records, plate_records, corner_records, beam_records };

struct stored_order {
    uint64_t fingerprint = 0;
    std::vector<int32_t> entries;
};

std::map<std::pair<int32_t, int32_t>, stored_order> display_orders;  // (group, combination)
std::map<int32_t, stored_order> soil_ranks;                           // combination: rank per reaction record

void mix(uint64_t& hash, const void* data, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ULL;
    }
}

// The sort tables and the record group each one reads.
bool table_group(int32_t table_id, record_group* group)
{
    switch (table_id) {
    case 30103:
    case 30110: *group = reaction_records; return true;
    case 30109: *group = deflection_records; return true;
    case 30114: *group = plate_records; return true;
    case 30115: *group = corner_records; return true;
    case 30104: *group = beam_records; return true;
    default: return false;
    }
}

int32_t beam_stations()
{
    return std::max(0, fnd_results.num_sections);
}

// Records of a group in one combination; the reactions' totals line is not one of them.
int32_t record_count(record_group group, const fnd_combination_results& lc)
{
    switch (group) {
    case reaction_records: {
        const auto n = static_cast<int32_t>(lc.reactions.size());
        return n > 0 && lc.reactions.back().item == reaction_total_number ? n - 1 : n;
    }
    case deflection_records: return static_cast<int32_t>(lc.deflections.size());
    case plate_records: return static_cast<int32_t>(lc.elements.size());
    case corner_records: return static_cast<int32_t>(lc.corner_forces.size());
    case beam_records: {
        const int32_t s = beam_stations();
        return s > 0 ? std::min(fnd_beam_count, static_cast<int32_t>(lc.beam_forces.size()) / s) : 0;
    }
    }
    return 0;
}

// What the records of a group hold apart from their listed flags and ranks, which the browser
// and the sorts change: an order made from the records holds while this stays the same.
uint64_t fingerprint(record_group group, const fnd_combination_results& lc)
{
    uint64_t hash = 14695981039346656037ULL;
    const int32_t n = record_count(group, lc);
    mix(hash, &n, sizeof n);
    for (int32_t r = 0; r < n; ++r) {
        const auto at = static_cast<size_t>(r);
        switch (group) {
        case reaction_records:
            mix(hash, &lc.reactions[at].item, sizeof(int32_t));
            mix(hash, lc.reactions[at].values, sizeof lc.reactions[at].values);
            break;
        case deflection_records:
            mix(hash, &lc.deflections[at].header.item, sizeof(int32_t));
            mix(hash, lc.deflections[at].values, sizeof lc.deflections[at].values);
            break;
        case plate_records:
            mix(hash, &lc.elements[at].header.item, sizeof(int32_t));
            mix(hash, lc.elements[at].values, sizeof lc.elements[at].values);
            break;
        case corner_records:
            mix(hash, &lc.corner_forces[at].header.item, sizeof(int32_t));
            mix(hash, lc.corner_forces[at].values, sizeof lc.corner_forces[at].values);
            break;
        case beam_records:
            for (int32_t s = 0; s < beam_stations(); ++s) {
                const force_result& f = lc.beam_forces[at * static_cast<size_t>(beam_stations()) + static_cast<size_t>(s)];
                mix(hash, &f.header.item, sizeof(int32_t));
                mix(hash, f.values, sizeof f.values);
            }
            break;
        }
    }
    return hash;
}

uint64_t soil_fingerprint(const fnd_combination_results& lc)
{
    uint64_t hash = fingerprint(reaction_records, lc);
    for (const node_stress_result& s : lc.node_stresses)
        mix(hash, s.values, sizeof s.values);
    return hash;
}

bool combination_has_results(int32_t k, bool service_only)
{
    if (k < 0 || k >= fnd_LC_count || k >= static_cast<int32_t>(fnd_results.combinations.size()))
        return false;
    return fnd_LC_data[k].solved && (!service_only || fnd_LC_data[k].service);
}

// The listed flag and rank of record r; the corner forces are listed with their plates.
int32_t record_state(record_group group, const fnd_combination_results& lc, int32_t r)
{
    const auto at = static_cast<size_t>(r);
    switch (group) {
    case reaction_records: return lc.reactions[at].state;
    case deflection_records: return lc.deflections[at].header.state;
    case plate_records: return lc.elements[at].header.state;
    case corner_records: return at < lc.elements.size() ? lc.elements[at].header.state : lc.corner_forces[at].header.state;
    case beam_records: return lc.beam_forces[at * static_cast<size_t>(beam_stations())].header.state;
    }
    return no_result;
}

void set_record_rank(record_group group, fnd_combination_results& lc, int32_t r, int32_t rank)
{
    const auto at = static_cast<size_t>(r);
    switch (group) {
    case reaction_records: lc.reactions[at].rank = rank; break;
    case deflection_records: lc.deflections[at].header.rank = rank; break;
    case plate_records: lc.elements[at].header.rank = rank; break;
    case corner_records: lc.corner_forces[at].header.rank = rank; break;
    case beam_records:
        // Every station of the beam carries its rank.
        for (int32_t s = 0; s < beam_stations(); ++s)
            lc.beam_forces[at * static_cast<size_t>(beam_stations()) + static_cast<size_t>(s)].header.rank = rank;
        break;
    }
}

// The key of record r on a column in mode 0-2 (max, min, abs); columns without a rule give 0.
double record_key(int32_t table_id, const fnd_combination_results& lc, int32_t r, int32_t column, int32_t mode)
{
    const auto at = static_cast<size_t>(r);
    double key = 0.0;
    switch (table_id) {
    case 30103: {
        const int32_t point = lc.reactions[at].item - 1;
        if (point < 0 || point >= static_cast<int32_t>(lc.node_stresses.size()))
            break;
        const double* v = lc.node_stresses[static_cast<size_t>(point)].values;
        const double p = v[fnd_ns_soil_pressure], allowable = v[fnd_ns_allowable];
        if (column == 2)
            key = allowable == 0.0 ? 0.0 : p / allowable;
        else if (column == 3)
            key = p;
        else if (column == 4)
            key = allowable;
        break;
    }
    case 30110:
        if (column >= 2 && column <= 7)
            key = lc.reactions[at].values[column - 2];
        break;
    case 30109:
        if (column >= 2 && column <= 4)
            key = lc.deflections[at].values[2 * (column - 2) + 1];
        break;
    case 30114:
        if (column >= 2 && column <= 6)
            key = lc.elements[at].values[column - 2];
        break;
    case 30115:
        // The first corner with the other three folded in.
        if (column >= 3 && column <= 5) {
            const int32_t component = 2 * (column - 3) + 1;
            const double* v = lc.corner_forces[at].values;
            key = v[component];
            for (int32_t corner = 1; corner < 4; ++corner)
                clamp_to_magnitude(mode, &key, v[6 * corner + component]);
        }
        break;
    case 30104:
        // The beam's displayed sections merged.
        if (column >= 3 && column <= 5) {
            const int32_t component = 2 * (column - 3) + 1;
            const int32_t stations = beam_stations();
            const int32_t step = fnd_results.num_sections_between + 1;
            const size_t first = at * static_cast<size_t>(stations);
            key = lc.beam_forces[first].values[component];
            for (int32_t s = step; step > 0 && s < stations; s += step)
                clamp_to_magnitude(mode, &key, lc.beam_forces[first + static_cast<size_t>(s)].values[component]);
        }
        break;
    default: break;
    }
    return mode == 2 ? std::fabs(key) : key;
}

// Listed by combination: each solved combination's display order.
void order_combinations(int32_t table_id, record_group group, int32_t column, int32_t mode, int32_t direction)
{
    const bool service_only = table_id == 30103;
    for (int32_t k = 0; k < static_cast<int32_t>(fnd_results.combinations.size()); ++k) {
        if (!combination_has_results(k, service_only))
            continue;
        const fnd_combination_results& lc = fnd_results.combinations[static_cast<size_t>(k)];
        const int32_t n = record_count(group, lc);
        std::vector<int32_t> order(static_cast<size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        std::vector<double> keys(order.size());
        for (int32_t r = 0; r < n && mode != 3; ++r)
            keys[static_cast<size_t>(r)] = record_key(table_id, lc, r, column, mode);
        // The records never move, so input order is the stored order.
        if (mode != 3)
            index_sort(n, keys.data(), nullptr, order.data(), 1, direction);
        if (std::is_sorted(order.begin(), order.end()))
            display_orders.erase({group, k});
        else
            display_orders[{group, k}] = {fingerprint(group, lc), std::move(order)};
    }
}

// Listed by item: each record's rank among its item's combinations with a result.
void rank_items(int32_t table_id, record_group group, int32_t column, int32_t mode, int32_t direction)
{
    const bool service_only = table_id == 30103;
    const auto combinations = static_cast<int32_t>(fnd_results.combinations.size());
    int32_t items = 0;
    for (int32_t k = 0; k < combinations; ++k)
        if (combination_has_results(k, service_only))
            items = std::max(items, record_count(group, fnd_results.combinations[static_cast<size_t>(k)]));
    if (table_id == 30103) {
        for (int32_t k = 0; k < combinations; ++k) {
            if (!combination_has_results(k, true))
                continue;
            const fnd_combination_results& lc = fnd_results.combinations[static_cast<size_t>(k)];
            soil_ranks[k] = {soil_fingerprint(lc), std::vector<int32_t>(static_cast<size_t>(record_count(group, lc)), -1)};
        }
    }
    for (int32_t r = 0; r < items; ++r) {
        std::vector<int32_t> gathered;  // combinations
        std::vector<double> keys;
        for (int32_t k = 0; k < combinations; ++k) {
            if (!combination_has_results(k, service_only))
                continue;
            const fnd_combination_results& lc = fnd_results.combinations[static_cast<size_t>(k)];
            if (r >= record_count(group, lc) || record_state(group, lc, r) == no_result)
                continue;
            gathered.push_back(k);
            keys.push_back(mode == 3 ? 0.0 : record_key(table_id, lc, r, column, mode));
        }
        std::vector<int32_t> order(gathered.size());
        std::iota(order.begin(), order.end(), 0);
        if (mode != 3)
            index_sort(static_cast<int32_t>(order.size()), keys.data(), nullptr, order.data(), 1, direction);
        for (size_t pos = 0; pos < order.size(); ++pos) {
            const int32_t k = gathered[static_cast<size_t>(order[pos])];
            if (table_id == 30103)
                soil_ranks[k].entries[static_cast<size_t>(r)] = static_cast<int32_t>(pos);
            else
                set_record_rank(group, fnd_results.combinations[static_cast<size_t>(k)], r, static_cast<int32_t>(pos));
        }
    }
}

// Sets every excluded record of the foundation sheets listed again.
void relist_foundation_records()
{
    for (fnd_combination_results& lc : fnd_results.combinations) {
        for (reaction_result& r : lc.reactions)
            r.state = r.state == 0 ? 1 : r.state;
        for (force_result& d : lc.deflections)
            d.header.state = d.header.state == 0 ? 1 : d.header.state;
        for (plate_element_result& e : lc.elements)
            e.header.state = e.header.state == 0 ? 1 : e.header.state;
        for (force_result& f : lc.beam_forces)
            f.header.state = f.header.state == 0 ? 1 : f.header.state;
    }
}

} // namespace

void index_sort(int32_t n, double* keys, int32_t* int_keys, int32_t* carried, int32_t kind, int32_t direction)
{
    if (n < 2 || (kind != 1 && kind != 2) || (direction != 1 && direction != 2))
        return;
    if ((kind == 1 && !keys) || (kind == 2 && !int_keys))
        return;
    std::vector<int32_t> at(static_cast<size_t>(n));
    std::iota(at.begin(), at.end(), 0);
    // A value that is not a number sorts after every number, in both directions.
    auto before = [&](int32_t a, int32_t b) {
        if (kind == 2)
            return direction == 1 ? int_keys[a] > int_keys[b] : int_keys[a] < int_keys[b];
        const double x = keys[a], y = keys[b];
        if (std::isnan(x) || std::isnan(y))
            return !std::isnan(x) && std::isnan(y);
        return direction == 1 ? x > y : x < y;
    };
    std::stable_sort(at.begin(), at.end(), before);
    auto permute = [&](auto* values) {
        if (!values)
            return;
        std::vector<std::remove_pointer_t<decltype(values)>> copy(values, values + n);
        for (int32_t i = 0; i < n; ++i)
            values[i] = copy[static_cast<size_t>(at[static_cast<size_t>(i)])];
    };
    permute(keys);
    permute(int_keys);
    permute(carried);
}

void res_sort(int32_t table_id, int32_t column)
{
    record_group group{};
    if (product_variant != 3 || !table_group(table_id, &group) || result_sort_mode < 1 || result_sort_mode > 4)
        return;
    const int32_t mode = result_sort_mode - 1;
    const int32_t direction = result_sort_mode == 2 || result_sort_mode == 4 ? 2 : 1;
    if (results_listed_by_item)
        rank_items(table_id, group, column, mode, direction);
    else
        order_combinations(table_id, group, column, mode, direction);
}

void sort_results_menu()
{
    const int32_t saved = result_sort_mode;
    result_sort_mode = 4;
    if (product_variant == 3) {
        relist_foundation_records();
        for (int32_t table : {30104, 30110, 30109, 30114, 30115})
            res_sort(table, 0);
    }
    forget_result_orders();
    result_sort_mode = saved;
}

const std::vector<int32_t>* display_order(int32_t table_id, int32_t combination, int32_t count)
{
    record_group group{};
    if (!table_group(table_id, &group) || combination < 0 ||
        combination >= static_cast<int32_t>(fnd_results.combinations.size()))
        return nullptr;
    const auto found = display_orders.find({group, combination});
    if (found == display_orders.end())
        return nullptr;
    const fnd_combination_results& lc = fnd_results.combinations[static_cast<size_t>(combination)];
    if (static_cast<int32_t>(found->second.entries.size()) != count ||
        found->second.fingerprint != fingerprint(group, lc)) {
        display_orders.erase(found);
        return nullptr;
    }
    return &found->second.entries;
}

const std::vector<int32_t>* soil_pressure_ranks(int32_t combination)
{
    const auto found = soil_ranks.find(combination);
    if (found == soil_ranks.end() || combination < 0 ||
        combination >= static_cast<int32_t>(fnd_results.combinations.size()))
        return nullptr;
    if (found->second.fingerprint != soil_fingerprint(fnd_results.combinations[static_cast<size_t>(combination)])) {
        soil_ranks.erase(found);
        return nullptr;
    }
    return &found->second.entries;
}

void forget_result_orders()
{
    display_orders.clear();
    soil_ranks.clear();
}
