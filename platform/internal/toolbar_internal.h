// The toolbar's record, shared by the control (toolbar.cpp) and its customizing: the customize
// dialog and the saved layouts (toolbar_customize.cpp).
#pragma once

#include "platform/internal/common_controls_internal.h"

#include <string>
#include <vector>

struct toolbar_button {
    int bitmap = 0;
    int command = 0;
    BYTE state = 0;
    BYTE style = 0;
    DWORD_PTR data = 0;
    INT_PTR string = -1;  // as the program gave it: a string index or a text pointer
    std::string text;     // what the button shows
    int cx = 0;           // a width of its own (TBIF_SIZE), 0 for the usual one
    RECT rect{};          // laid out, client coordinates; empty when hidden
};

struct toolbar_record {
    std::vector<toolbar_button> buttons;
    std::vector<std::string> strings;  // TB_ADDSTRING pool
    HIMAGELIST images = nullptr;
    bool own_images = false;
    HIMAGELIST disabled_images = nullptr;
    struct strip {
        HINSTANCE instance;
        UINT_PTR id;
        int first;
    };
    std::vector<strip> strips;  // bitmaps added by TB_ADDBITMAP, to answer a repeat with its index
    SIZE bitmap_size{16, 15};
    SIZE button_size{0, 0};  // 0: the bitmap size plus padding
    SIZE padding{7, 6};
    int min_width = 0;
    int max_width = 0;
    int indent = 0;
    int max_text_rows = 1;
    size_t struct_size = sizeof(TBBUTTON);
    DWORD ex_style = 0;
    HWND notify = nullptr;  // TB_SETPARENT
    HWND tooltip = nullptr;
    bool own_tooltip = false;
    HFONT font = nullptr;
    int rows = 1;
    // The mouse.
    int pressed = -1;       // button held down
    bool pressed_inside = false;
    int hot = -1;
    bool sizing = false;    // our own move sends WM_SIZE again
    // Customizing.
    HWND customize_dialog = nullptr;
};

// The toolbar's record (null for other windows).
toolbar_record* toolbar_of(HWND toolbar);
// Notifications from the toolbar to its notify window.
LRESULT toolbar_notify(HWND toolbar, toolbar_record& bar, UINT code, NMHDR* header);
// Lays the buttons out again, renews the tooltip's tools and repaints.
void toolbar_relayout(HWND toolbar, toolbar_record& bar);
// A button's fields as TBBUTTON, and a button made from one (text resolved from the pool).
TBBUTTON toolbar_button_struct(const toolbar_button& button);
toolbar_button toolbar_button_from(const toolbar_record& bar, const TBBUTTON& source);
// Inserts before `index` (appends when out of range) and removes; both relayout.
bool toolbar_insert(HWND toolbar, toolbar_record& bar, int index, const TBBUTTON& source);
bool toolbar_delete(HWND toolbar, toolbar_record& bar, int index);

// toolbar_customize.cpp
LRESULT toolbar_save_restore(HWND toolbar, toolbar_record& bar, bool save, const TBSAVEPARAMS* params);
LRESULT toolbar_customize(HWND toolbar, toolbar_record& bar);
