#include "view/view_unselections.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "view/view_record.h"

namespace {

// One kind of item: its flags in the view, how many there are and the label of each.
struct item_kind {
    uint8_t* view_record::*flags;
    int32_t (*count)();
    const char* (*label)(int32_t row);
};

const item_kind foundation_kinds[] = {
    {&view_record::joint_selection, [] { return fnd_point_count; },
     [](int32_t r) -> const char* { return fnd_points[r].label; }},
    {&view_record::member_selection, [] { return fnd_beam_count; },
     [](int32_t r) -> const char* { return fnd_beams[r].label; }},
    {&view_record::slab_select, [] { return fnd_slab_count; },
     [](int32_t r) -> const char* { return fnd_slabs[r].label; }},
    {&view_record::soilregion_select, [] { return fnd_soil_region_count; },
     [](int32_t r) -> const char* { return fnd_soil_regions[r].label; }},
    {&view_record::designstrip_select, [] { return fnd_strip_count; },
     [](int32_t r) -> const char* { return fnd_strips[r].label; }},
    {&view_record::fndretainwallselect, [] { return fnd_retainingwall_values ? fnd_retaining_wall_count : 0; },
     [](int32_t r) -> const char* { return fnd_retainingwall_values[r].label; }},
};

const item_kind frame_kinds[] = {
    {&view_record::joint_selection, [] { return node_label ? joint_count : 0; },
     [](int32_t r) -> const char* { return node_label[r]; }},
    {&view_record::member_selection, [] { return bm_data ? member_count : 0; },
     [](int32_t r) -> const char* { return bm_data[r].label; }},
    {&view_record::plate_selection, [] { return plate_data ? plate_count : 0; },
     [](int32_t r) -> const char* { return plate_data[r].label; }},
    {&view_record::solid_selection, [] { return solid_data ? solid_count : 0; },
     [](int32_t r) -> const char* { return solid_data[r].label; }},
};

constexpr size_t kind_slots = 6;

// Per view and kind, the label and flag of each item not selected.
using unselect_list = std::map<std::string, uint8_t>;
std::map<view_record*, std::vector<unselect_list>> remembered;

std::pair<const item_kind*, size_t> kinds()
{
    if (product_variant == 3)
        return {foundation_kinds, sizeof foundation_kinds / sizeof foundation_kinds[0]};
    return {frame_kinds, sizeof frame_kinds / sizeof frame_kinds[0]};
}

std::string label_key(const char* label)
{
    return std::string(label, strnlen(label, label_size - 1));
}

view_record* model_view(HWND window)
{
    char name[64] = "";
    GetClassName(window, name, sizeof name);
    return std::strcmp(name, "Model View") == 0 ? reinterpret_cast<view_record*>(GetWindowLong(window, GWL_USERDATA))
                                                : nullptr;
}

BOOL CALLBACK save_one(HWND window, LPARAM)
{
    view_record* view = model_view(window);
    if (!view)
        return TRUE;
    auto [list, n] = kinds();
    std::vector<unselect_list>& lists = remembered[view];
    lists.assign(kind_slots, {});
    for (size_t k = 0; k < n; ++k) {
        const uint8_t* flags = view->*list[k].flags;
        for (int32_t r = 0; flags && r < list[k].count(); ++r)
            if (!(flags[r] & item_selected))
                lists[k].emplace(label_key(list[k].label(r)), flags[r]);
    }
    return TRUE;
}

BOOL CALLBACK restore_one(HWND window, LPARAM)
{
    view_record* view = model_view(window);
    if (!view)
        return TRUE;
    auto found = remembered.find(view);
    auto [list, n] = kinds();
    for (size_t k = 0; k < n; ++k) {
        uint8_t* flags = view->*list[k].flags;
        for (int32_t r = 0; flags && r < list[k].count(); ++r) {
            flags[r] = item_selected;
            if (found == remembered.end())
                continue;
            auto saved = found->second[k].find(label_key(list[k].label(r)));
            if (saved != found->second[k].end())
                flags[r] = saved->second;
        }
    }
    return TRUE;
}

void each_view(WNDENUMPROC proc)
{
    if (!mdi_client_window)
        return;
    view_record* const view = current_view;
    EnumChildWindows(mdi_client_window, proc, 0);
    current_view = view;
}

}  // namespace

void save_view_unselections()
{
    remembered.clear();
    each_view(save_one);
}

void restore_view_unselections()
{
    each_view(restore_one);
    remembered.clear();
}
