// Saved selection states: the selection of a model view kept as one bit position in the mask of
// every selectable item, called back into any view and deleted with the later states renumbered.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct view_record;

constexpr int32_t selection_state_limit = 15;
constexpr int32_t selection_states_list = 5713;
constexpr int32_t retrieve_state_button = 5714;
constexpr int32_t save_state_button = 5715;
constexpr int32_t delete_state_button = 5716;

// Filled by SELECTDESCDLG with the accepted description, padded to 200 characters.
extern char state_description_buffer[400];

// Writes the view's selection into state k of every item's mask: bit k when unselected, bit
// 16 + k as well when also locked.
void store_selection_state(view_record& view, int32_t k);
// Puts state k back into the view's flags and its unselection lock.
void recall_selection_state(view_record& view, int32_t k);
// The mask once state k is gone: the later states move down one place.
uint32_t mask_without_state(uint32_t mask, int32_t k);
// Removes state k: its description, its bits in every mask; the model counts as changed.
void delete_selection_state(int32_t k);

// Dialog procedure of SAVESELDLG for `current_view`: 1 after a retrieve, 0 when closed.
INT_PTR CALLBACK saved_selection_states_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// Dialog procedure of SELECTDESCDLG; the description lands in state_description_buffer.
INT_PTR CALLBACK selection_state_description_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
