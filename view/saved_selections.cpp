#include "view/saved_selections.h"

#include <cstring>

#include "model/fnd_selection_states.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "view/state_descriptions.h"
#include "view/view_record.h"
#include "view/view_select_bar.h"

char state_description_buffer[400];

namespace {

// Calls f(mask, flag) for every item a state covers, with the view's flag of that item.
template <class F>
void for_each_state_item(view_record& v, F&& f)
{
    auto table = [&](auto* rows, int32_t count, uint8_t* flags) {
        if (!flags)
            return;
        for (int32_t i = 0; i < count; ++i)
            f(rows[i].selection_mask, flags[i]);
    };
    table(fnd_points, fnd_point_count, v.joint_selection);
    table(fnd_beams, fnd_beam_count, v.member_selection);
    table(fnd_slabs, fnd_slab_count, v.slab_select);
    table(fnd_soil_regions, fnd_soil_region_count, v.soilregion_select);
    table(fnd_strips, fnd_strip_count, v.designstrip_select);
    if (v.designstripcut_select_list) {
        for (int32_t s = 0; s < fnd_strip_count; ++s) {
            const int32_t n = static_cast<int32_t>(fnd_strip_cuts[s].size());
            for (int32_t i = 0; i < n && i < strip_cut_select_entries; ++i)
                f(fnd_strip_cuts[s][i].selection_mask, v.designstripcut_select_list[s].cuts[i].selected);
        }
    }
    table(free_design_cuts.data(), static_cast<int32_t>(free_design_cuts.size()), v.designcut_select);
}

void recall_into_view(int32_t k)
{
    recall_selection_state(*current_view, k);
    // The lock button shows the lock the state brought.
    create_selection_toolbar(current_view);
}

void store_from_view(int32_t k)
{
    store_selection_state(*current_view, k);
}

const description_list state_list = {
    selection_states_list, retrieve_state_button, save_state_button, delete_state_button,
    275, selection_state_limit,
    "There is a maximum of %d saved selection states.\nYou need to first delete one or more of the "
    "current\nsaved selection states before adding a new one.",
    "No Saved Selection States...",
    "You've requested that this saved selection state be deleted:\n\n %s \n\n"
    "                                             Are You Sure?",
    "Delete Saved Selection", "SELECTDESCDLG", selection_state_description_proc, state_description_buffer,
    fnd_selection_state_names, &fnd_selection_state_count, store_from_view, delete_selection_state,
    recall_into_view};

}  // namespace

void store_selection_state(view_record& view, int32_t k)
{
    const uint32_t u = 1u << k;
    const uint32_t l = 0x10000u << k;
    for_each_state_item(view, [&](uint32_t& mask, auto flag) {
        mask &= ~(u | l);
        if (!(flag & item_selected)) {
            mask |= u;
            if (flag & item_hidden)
                mask |= l;
        }
    });
}

void recall_selection_state(view_record& view, int32_t k)
{
    const uint32_t u = 1u << k;
    const uint32_t l = 0x10000u << k;
    view.unselection_lock = 0;
    for_each_state_item(view, [&](uint32_t& mask, auto& flag) {
        auto value = item_selected;
        if (mask & u)
            value = 0;
        if (mask & l) {
            value |= item_hidden;
            view.unselection_lock = 1;
        }
        flag = value;
    });
}

uint32_t mask_without_state(uint32_t mask, int32_t k)
{
    auto half = [k](uint32_t bits) {
        const uint32_t below = bits & ((1u << k) - 1u);
        return (below | ((bits >> (k + 1)) << k)) & 0x7fffu;
    };
    return half(mask & 0xffffu) | (half(mask >> 16) << 16);
}

void delete_selection_state(int32_t k)
{
    if (k < 0 || k >= fnd_selection_state_count)
        return;
    for (int32_t i = k; i + 1 < fnd_selection_state_count; ++i)
        std::memcpy(fnd_selection_state_names[i], fnd_selection_state_names[i + 1], selection_state_name_size);
    --fnd_selection_state_count;
    auto renumber = [k](uint32_t& mask) { mask = mask_without_state(mask, k); };
    for (int32_t i = 0; i < fnd_point_count; ++i)
        renumber(fnd_points[i].selection_mask);
    for (int32_t i = 0; i < fnd_beam_count; ++i)
        renumber(fnd_beams[i].selection_mask);
    for (int32_t i = 0; i < fnd_slab_count; ++i)
        renumber(fnd_slabs[i].selection_mask);
    for (int32_t i = 0; i < fnd_soil_region_count; ++i)
        renumber(fnd_soil_regions[i].selection_mask);
    for (int32_t i = 0; i < fnd_strip_count; ++i) {
        renumber(fnd_strips[i].selection_mask);
        for (design_cut& c : fnd_strip_cuts[i])
            renumber(c.selection_mask);
    }
    for (design_cut& c : free_design_cuts)
        renumber(c.selection_mask);
    // The descriptions and masks the file holds have changed: Exit must offer to save.
    model_saved = 0;
}

INT_PTR CALLBACK saved_selection_states_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    return description_list_message(state_list, dialog, message, wparam);
}

INT_PTR CALLBACK selection_state_description_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    return description_dialog_message(dialog, message, wparam, "Select State %d", 189, fnd_selection_state_names,
                                      fnd_selection_state_count, state_description_buffer);
}
