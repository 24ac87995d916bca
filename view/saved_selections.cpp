#include "view/saved_selections.h"

#include <cstdio>
#include <cstring>

#include "app/help_launcher.h"
#include "app/frame_dialogs_common.h"
#include "core/frame_windows.h"
#include "model/fnd_selection_states.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "platform/windows.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "settings/product_setup.h"
#include "view/state_descriptions.h"
#include "view/view_record.h"
#include "view/view_select_bar.h"

char state_description_buffer[400];

namespace {

constexpr int32_t help_context = 275;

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

const description_slot* stored_names()
{
    return fnd_selection_state_names;
}

int32_t chosen_entry(HWND dialog)
{
    const LRESULT k = SendDlgItemMessage(dialog, selection_states_list, CB_GETCURSEL, 0, 0);
    return k < 0 ? 0 : static_cast<int32_t>(k);
}

void refill(HWND dialog)
{
    fill_description_list(GetDlgItem(dialog, selection_states_list), stored_names(), fnd_selection_state_count,
                          "No Saved Selection States...");
}

void save_state(HWND dialog)
{
    if (fnd_selection_state_count + 1 >= selection_state_limit + 1) {
        char text[300];
        std::snprintf(text, sizeof text,
                      "There is a maximum of %d saved selection states.\nYou need to first delete one or more of "
                      "the current\nsaved selection states before adding a new one.",
                      selection_state_limit);
        MessageBox(dialog, text, "", MB_OK | MB_ICONERROR);
        return;
    }
    if (DialogBox(GetModuleHandle(nullptr), "SELECTDESCDLG", dialog, selection_state_description_proc) != IDOK)
        return;
    const int32_t k = fnd_selection_state_count;
    std::memcpy(fnd_selection_state_names[k], state_description_buffer, selection_state_name_size);
    fnd_selection_state_names[k][selection_state_name_size - 1] = 0;
    store_selection_state(*current_view, k);
    fnd_selection_state_count = k + 1;
    refill(dialog);
    model_saved = 0;
}

void delete_state(HWND dialog)
{
    if (fnd_selection_state_count <= 0)
        return;
    const int32_t k = chosen_entry(dialog);
    if (k >= fnd_selection_state_count)
        return;
    if (!confirm_description_delete(dialog,
                                    "You've requested that this saved selection state be deleted:\n\n %s \n\n"
                                    "                                             Are You Sure?",
                                    "Delete Saved Selection", fnd_selection_state_names[k]))
        return;
    delete_selection_state(k);
    refill(dialog);
}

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
    switch (message) {
    case WM_INITDIALOG:
        place_beside_active_child(dialog);
        refill(dialog);
        SetFocus(GetDlgItem(dialog, retrieve_state_button));
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case retrieve_state_button:
            if (fnd_selection_state_count <= 0 || !current_view)
                return TRUE;
            recall_selection_state(*current_view, chosen_entry(dialog));
            create_selection_toolbar(current_view);
            EndDialog(dialog, 1);
            return TRUE;
        case save_state_button:
            if (current_view)
                save_state(dialog);
            return TRUE;
        case delete_state_button:
            delete_state(dialog);
            return TRUE;
        case 5020:
            show_help_topic(mdi_client_window, help_file_path, 15, help_context);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    case WM_HELP:
        show_help_topic(mdi_client_window, help_file_path, 15, help_context);
        return TRUE;
    default:
        if (is_frame_dialog_colour(message))
            return frame_dialog_paint(wparam, frame_dialog_black);
        return FALSE;
    }
}

INT_PTR CALLBACK selection_state_description_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: {
        place_beside(dialog, GetParent(dialog));
        char text[40];
        std::snprintf(text, sizeof text, "Select State %d", fnd_selection_state_count + 1);
        SetDlgItemText(dialog, description_edit, text);
        return TRUE;
    }
    case WM_COMMAND:
        // Cancel is read like OK: the dialog ends only with a description.
        if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
            if (accept_description(dialog, 189, stored_names(), fnd_selection_state_count, state_description_buffer))
                EndDialog(dialog, IDOK);
            return TRUE;
        }
        return FALSE;
    default:
        if (is_frame_dialog_colour(message))
            return frame_dialog_paint(wparam, frame_dialog_black);
        return FALSE;
    }
}
