// Merging an exchange file's materials and section sets into its base model, both staged. Records
// are matched by link identifier, or by label for identifier -2; unmatched linked base records are
// deleted and every reference to their table follows.
#include <cmath>
#include <cstring>
#include <functional>
#include <strings.h>
#include <vector>

#include "core/product_variant.h"
#include "files/keyword_model_reader_stage.h"

namespace {

constexpr int32_t not_linked = -1;
constexpr int32_t linked_without_id = -2;
constexpr int32_t unset_int = -98765;
constexpr double unset_real = -98765.0;

bool is_set(int32_t value) { return value != unset_int; }
bool is_set(double value) { return std::fabs(value - unset_real) > 0.00001; }
bool is_set(const char* text) { return std::strncmp(text, "-98765", 6) != 0; }

template <typename T>
void take(T& base, T value)
{
    if (is_set(value))
        base = value;
}

void take_text(char* base, const char* value)
{
    if (is_set(value))
        std::memcpy(base, value, label_size);
}

bool same_label(const char* a, const char* b)
{
    auto length = [](const char* s) {
        size_t n = strnlen(s, label_size - 1);
        while (n > 0 && s[n - 1] == ' ')
            --n;
        return n;
    };
    const size_t n = length(a);
    return n == length(b) && strncasecmp(a, b, n) == 0;
}

// The common pass over one table. Returns the map from exchange row to base row (both from 0), -1
// for an exchange row not merged. `deleted(row)` renumbers the base references to a deleted row.
template <typename Record>
std::vector<int32_t> merge_rows(std::vector<Record>& base, const std::vector<Record>& exchange, int32_t capacity,
                                const std::function<int32_t&(Record&)>& id_of,
                                const std::function<void(Record&, const Record&)>& update,
                                const std::function<void(Record&, const Record&)>& init,
                                const std::function<void(int32_t)>& deleted)
{
    const int32_t before = static_cast<int32_t>(base.size());
    std::vector<char> keep(before, 0);
    for (int32_t b = 0; b < before; ++b)
        keep[b] = id_of(base[b]) == not_linked;
    std::vector<int32_t> map(exchange.size(), -1);
    for (size_t e = 0; e < exchange.size(); ++e) {
        Record x = exchange[e];
        const int32_t id = id_of(x);
        if (id == not_linked)
            continue;
        int32_t match = -1;
        for (int32_t b = 0; b < before && match < 0; ++b) {
            const int32_t base_id = id_of(base[b]);
            if (base_id != not_linked && (id != linked_without_id ? base_id == id : same_label(base[b].label, x.label)))
                match = b;
        }
        if (match < 0) {
            // A full table takes no more; the exchange record is left out.
            if (static_cast<int32_t>(base.size()) >= capacity)
                continue;
            Record fresh{};
            init(fresh, x);
            base.push_back(fresh);
            match = static_cast<int32_t>(base.size()) - 1;
        } else {
            keep[match] = 1;
        }
        update(base[match], x);
        id_of(base[match]) = id;
        map[e] = match;
    }
    for (int32_t b = before - 1; b >= 0; --b) {
        if (keep[b])
            continue;
        base.erase(base.begin() + b);
        deleted(b);
        for (int32_t& m : map)
            if (m > b)
                --m;
    }
    return map;
}

// A reference to a deleted row moves to the first row, a later one down by one.
void follow_deletion(int32_t& reference, int32_t deleted)
{
    if (reference == deleted)
        reference = 0;
    else if (reference > deleted)
        --reference;
}

void apply_map(int32_t& reference, const std::vector<int32_t>& map)
{
    if (reference >= 0 && reference < static_cast<int32_t>(map.size()) && map[reference] >= 0)
        reference = map[reference];
}

int32_t set_family_of_kind(int32_t kind)
{
    // File order of the families: hot rolled, cold formed, wood, general, concrete, aluminum.
    switch (kind) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 0: return 3;
    case 5: return 4;
    case 6: return 5;
    default: return -1;
    }
}

// Base references to materials of a kind follow a deletion; exchange references then take the map.
void settle_material_refs(keyword_stage& base, int32_t kind, int32_t deleted)
{
    for (member_record& m : base.members)
        if (m.material_type == kind)
            follow_deletion(m.material, deleted);
    for (plate_record& p : base.plates)
        if (p.material_type == kind)
            follow_deletion(p.material, deleted);
    for (solid_record& s : base.solids)
        if (s.material_type == kind)
            follow_deletion(s.material, deleted);
    const int32_t family = set_family_of_kind(kind);
    if (family >= 0)
        for (section_set_record& set : base.section_sets[family])
            follow_deletion(set.ints_after_family[2], deleted);
}

void map_material_refs(keyword_stage& exchange, int32_t kind, const std::vector<int32_t>& map)
{
    for (member_record& m : exchange.members)
        if (m.material_type == kind)
            apply_map(m.material, map);
    for (plate_record& p : exchange.plates)
        if (p.material_type == kind)
            apply_map(p.material, map);
    const int32_t family = set_family_of_kind(kind);
    if (family >= 0)
        for (section_set_record& set : exchange.section_sets[family])
            apply_map(set.ints_after_family[2], map);
}

template <typename Record>
void merge_kind(keyword_stage& base, keyword_stage& exchange, std::vector<Record> keyword_stage::*table,
                int32_t kind, void (*init)(Record*), const std::function<void(Record&, const Record&)>& fields)
{
    const std::vector<Record> none;
    // The frame programs' exchange files carry no aluminum: their linked aluminum goes.
    const bool carried = !(kind == 6 && product_variant != 0);
    const std::vector<int32_t> map = merge_rows<Record>(
        base.*table, carried ? exchange.*table : none, material_capacity,
        [](Record& r) -> int32_t& { return r.trailing_index; },
        [&fields](Record& b, const Record& x) {
            take_text(b.label, x.label);
            fields(b, x);
        },
        [init](Record& fresh, const Record&) { init(&fresh); },
        [&base, kind](int32_t row) { settle_material_refs(base, kind, row); });
    map_material_refs(exchange, kind, map);
}

template <typename Record>
void take_common(Record& b, const Record& x)
{
    take(b.elastic_modulus, x.elastic_modulus);
    take(b.shear_modulus, x.shear_modulus);
    take(b.poisson, x.poisson);
    take(b.thermal_coeff, x.thermal_coeff);
    take(b.weight_density, x.weight_density);
}

void merge_materials(keyword_stage& base, keyword_stage& exchange)
{
    merge_kind<general_material>(base, exchange, &keyword_stage::general, 0, init_general_material,
                                 [](general_material& b, const general_material& x) { take_common(b, x); });
    merge_kind<hr_steel_material>(base, exchange, &keyword_stage::hr_steel, 1, init_hr_steel_material,
                                  [](hr_steel_material& b, const hr_steel_material& x) {
                                      take_common(b, x);
                                      take(b.fy, x.fy);
                                      take(b.ry, x.ry);
                                      take(b.fu, x.fu);
                                      take(b.rt, x.rt);
                                  });
    merge_kind<cf_steel_material>(base, exchange, &keyword_stage::cf_steel, 2, init_cf_steel_material,
                                  [](cf_steel_material& b, const cf_steel_material& x) {
                                      take_common(b, x);
                                      take(b.fy, x.fy);
                                      take(b.fu, x.fu);
                                  });
    merge_kind<wood_material>(base, exchange, &keyword_stage::wood, 3, init_wood_material,
                              [](wood_material& b, const wood_material& x) {
                                  take_text(b.species_name, x.species_name);
                                  take(b.named_species, x.named_species);
                                  take(b.species, x.species);
                                  take(b.grade, x.grade);
                                  take(b.wet_service, x.wet_service);
                                  take(b.e_modifier, x.e_modifier);
                                  take(b.poisson, x.poisson);
                                  take(b.thermal_coeff, x.thermal_coeff);
                                  take(b.weight_density, x.weight_density);
                              });
    // Reinforcement yields stay with the base model's concrete and masonry.
    merge_kind<concrete_material>(base, exchange, &keyword_stage::concrete, 5, init_concrete_material,
                                  [](concrete_material& b, const concrete_material& x) {
                                      take_common(b, x);
                                      take(b.fc, x.fc);
                                      take(b.lambda, x.lambda);
                                  });
    merge_kind<masonry_material>(base, exchange, &keyword_stage::masonry, 4, init_masonry_material,
                                 [](masonry_material& b, const masonry_material& x) {
                                     take_common(b, x);
                                     take(b.fm, x.fm);
                                 });
    merge_kind<aluminum_material>(base, exchange, &keyword_stage::aluminum, 6, init_aluminum_material,
                                  [](aluminum_material& b, const aluminum_material& x) {
                                      take_common(b, x);
                                      take(b.temper_table, x.temper_table);
                                      take(b.ftu, x.ftu);
                                      take(b.fty, x.fty);
                                      take(b.fcy, x.fcy);
                                      take(b.fsu, x.fsu);
                                  });
}

void take_set(section_set_record& b, const section_set_record& x)
{
    take_text(b.label, x.label);
    take_text(b.design_list, x.design_list);
    take_text(b.shape, x.shape);
    for (int32_t i = 0; i < 5; ++i)
        take(b.ints_after_family[i], x.ints_after_family[i]);
    take(b.area, x.area);
    take(b.inertia_a, x.inertia_a);
    take(b.inertia_b, x.inertia_b);
    take(b.torsion, x.torsion);
}

void merge_section_set_family(keyword_stage& base, keyword_stage& exchange, int32_t family, int32_t kind)
{
    const std::vector<int32_t> map = merge_rows<section_set_record>(
        base.section_sets[family], exchange.section_sets[family], section_set_capacity,
        [](section_set_record& r) -> int32_t& { return r.trailing_index; }, take_set,
        [](section_set_record& fresh, const section_set_record& x) { init_section_set(&fresh, x.ints_after_family[1]); },
        [&base, kind](int32_t row) {
            for (member_record& m : base.members)
                if (m.material_type == kind)
                    follow_deletion(m.section_set, row);
        });
    for (member_record& m : exchange.members)
        if (m.material_type == kind)
            apply_map(m.section_set, map);
}

}  // namespace

void merge_exchange_materials(keyword_stage& base, keyword_stage& exchange)
{
    base.has_materials = base.has_materials || exchange.has_materials;
    merge_materials(base, exchange);
}

void merge_exchange_section_sets(keyword_stage& base, keyword_stage& exchange)
{
    base.has_section_sets = base.has_section_sets || exchange.has_section_sets;
    // Merged general, hot rolled, cold formed, wood, concrete, aluminum; families as in the file.
    const int32_t kinds[] = {0, 1, 2, 3, 5, 6};
    for (int32_t kind : kinds)
        merge_section_set_family(base, exchange, set_family_of_kind(kind), kind);
}
