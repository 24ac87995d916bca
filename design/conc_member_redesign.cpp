#include "design/conc_member_redesign.h"

#include <cstdio>
#include <cstring>

#include "design/conc_design_records.h"
#include "design/rebar_layout_lookup.h"
#include "floor/shape_props_checked.h"
#include "model/design_rules.h"
#include "model/table_basics.h"
#include "sections/design_lists/design_lists.h"
#include "units/unit_selection.h"

design_list* find_design_list(const char* name, int32_t material_type, int32_t member_type)
{
    char wanted[label_size + 1] = {};
    std::snprintf(wanted, sizeof wanted, "%-32.32s", name != nullptr ? name : "");
    for (int32_t i = 0; i < design_list_slots; ++i) {
        design_list* list = rdsn_list_data[i].get();
        if (list == nullptr || list->material_type != material_type || list->member_type != member_type) continue;
        char have[label_size + 1] = {};
        std::snprintf(have, sizeof have, "%-32.32s", list->name);
        if (rebar_layout_name_equal(have, wanted) != 0) return list;
    }
    return nullptr;
}

int32_t design_list_shape_count(const design_list& list)
{
    return static_cast<int32_t>(list.working.empty() ? list.available.size() : list.working.size());
}

const char* design_list_shape(const design_list& list, int32_t index)
{
    const auto& shapes = list.working.empty() ? list.available : list.working;
    return shapes[static_cast<size_t>(index)].c_str();
}

void record_redesign(char* shape, int32_t* position, const design_rule_record& rule, int32_t* found,
                     int32_t material_type, int32_t /*shape_kind*/, const char* list_name, int32_t member_type)
{
    *found = 0;
    const design_list* list = find_design_list(list_name, material_type, member_type);
    if (list == nullptr) return;
    const int32_t count = design_list_shape_count(*list);
    for (int32_t i = *position + 1; i < count; ++i) {
        int32_t fits = 0;
        get_shape_props_checked(design_list_shape(*list, i), rule, &fits);
        if (fits != 1) continue;
        std::snprintf(shape, label_size, "%s", design_list_shape(*list, i));
        *position = i;
        *found = 1;
        return;
    }
}

void redesign_conc()
{
    if (units_selection.consistent_units != 0 || env_conc_ready != 1) return;
    conc_redesign_active = 1;
    conc_redesign_active = 0;
}
