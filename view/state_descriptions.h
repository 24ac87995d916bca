// What the saved selection states and the saved views share: their 200-character descriptions,
// the drop-down list that shows them and the questions around them.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

constexpr int32_t state_description_size = 201;  // 200 characters, blank-padded, and a terminator
constexpr int32_t description_edit = 14200;

using description_slot = char[state_description_size];

// Fills `combo` with the descriptions in list order, or with `placeholder` alone while there are
// none, and selects entry 0.
void fill_description_list(HWND combo, const description_slot* descriptions, int32_t count,
                           const char* placeholder);

// Reads at most `max_chars` characters from the description edit. A blank text or one equal to a
// stored description (both without trailing blanks, case counts) is refused with its message box
// and false; else `out` (at least 201 bytes) gets the text padded to 200 characters.
bool accept_description(HWND dialog, int32_t max_chars, const description_slot* descriptions, int32_t count,
                        char* out);

// Asks whether the description may be deleted; `format` holds one %s for it without its
// trailing blanks. True only for Yes.
bool confirm_description_delete(HWND owner, const char* format, const char* caption, const char* description);

// Moves the dialog so its top-left corner sits 40 pixels right of and below that of `reference`.
void place_beside(HWND dialog, HWND reference);
// The same beside the active MDI child (the model view), else beside the owner.
void place_beside_active_child(HWND dialog);

// One list of saved descriptions and what the buttons of its dialog do.
struct description_list {
    int32_t list_id, retrieve_id, save_id, delete_id;
    int32_t help_context;
    int32_t limit;                    // a save is refused while this many exist
    const char* limit_message;        // one %d for the limit
    const char* placeholder;          // the single entry of an empty list
    const char* delete_question;      // one %s for the description
    const char* delete_caption;
    const char* description_dialog;   // template that asks for a new description
    DLGPROC description_proc;         // it leaves the padded description in `buffer`
    const char* buffer;
    description_slot* names;
    int32_t* count;
    void (*store)(int32_t k);         // fills entry k from current_view; the count follows
    void (*remove)(int32_t k);        // drops entry k with its description, lowering the count
    void (*recall)(int32_t k);        // puts entry k into current_view
};

// Message handling of a list dialog (Retrieve ends it with 1, Close with 0).
INT_PTR description_list_message(const description_list& list, HWND dialog, UINT message, WPARAM wparam);

// Message handling of a description dialog: the edit starts with `first_format` (%d = count + 1);
// OK and Cancel alike end it only with an accepted description, written to `out`.
INT_PTR description_dialog_message(HWND dialog, UINT message, WPARAM wparam, const char* first_format,
                                   int32_t max_chars, const description_slot* names, int32_t count, char* out);
