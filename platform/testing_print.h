// Test kit for printing, the common dialogs, GDI+, bitmap files and the clipboard: where printed
// documents go and switches that make the print calls fail; scripted answers to the common
// dialogs and the log of what they were shown with; a switch that makes GDI+ absent; bitmap
// files written from bitmaps; readers of the clipboard. Everything is reset at
// plat_testing_begin and plat_testing_end, where dialog answers left unused fail the test.
#pragma once

#include "platform/gdi.h"

#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Printing. Documents go to this folder when DOCINFO names none (null or "": the current folder).
void plat_set_printer_folder(const char* folder);

// The next call of that step fails (returns SP_ERROR) with `error` as the last error; with
// `after`, the call after that many successful ones.
enum class plat_print_step { start_doc, start_page, end_page };
void plat_fail_print_step(plat_print_step step, DWORD error = 31 /* ERROR_GEN_FAILURE */, int after = 0);

// The PDF files written since the test began, in order.
std::vector<std::string> plat_printed_files();

// ---------------------------------------------------------------------------------------------
// GDI+: absent makes LoadLibrary("gdiplus") fail with ERROR_MOD_NOT_FOUND. Present by default.
void plat_set_gdiplus_present(bool present);

// ---------------------------------------------------------------------------------------------
// Common dialogs. Each dialog takes the first answer queued for its kind; with none queued it
// fails the test and returns FALSE as if cancelled. Zero fields keep what the program passed.
struct plat_file_answer {
    bool ok = true;
    std::string file;      // as typed: a name (in the initial folder) or a path
    int filter_index = 0;  // 1-based choice among the filters
};
void plat_answer_file_dialog(const plat_file_answer& answer);

struct plat_print_answer {
    bool ok = true;
    short orientation = 0;  // DMORIENT_*
    short paper = 0;        // DMPAPER_*
    short copies = 0;
    std::string folder;     // where the printer writes documents from now on
};
void plat_answer_print_dialog(const plat_print_answer& answer);

struct plat_page_setup_answer {
    bool ok = true;
    bool set_margins = false;
    RECT margins{};  // thousandths of an inch
    short orientation = 0;
    short paper = 0;
};
void plat_answer_page_setup(const plat_page_setup_answer& answer);

// The font starts as the program's LOGFONT with CF_INITTOLOGFONTSTRUCT, else Arial 10 points.
struct plat_font_answer {
    bool ok = true;
    std::string face;    // empty keeps the starting face
    int point_size = 0;  // 0 keeps the starting size
    LONG weight = 0;     // 0 keeps the starting weight
    bool italic = false;
    COLORREF colour = 0;  // with CF_EFFECTS
};
void plat_answer_font_dialog(const plat_font_answer& answer);

struct plat_colour_answer {
    bool ok = true;
    COLORREF colour = 0;
};
void plat_answer_colour_dialog(const plat_colour_answer& answer);

enum class plat_dialog_kind { open_file, save_file, print, page_setup, font, colour };

struct plat_common_dialog_record {
    plat_dialog_kind kind;
    HWND owner;
    std::string title;                 // open/save
    std::vector<std::string> filters;  // open/save: description, pattern, description, ...
    std::string initial_folder;        // open/save
    std::string initial_file;          // open/save: the buffer's text on entry
    DWORD flags;
    bool ok;
    std::string result;  // open/save: the path returned
};
const std::vector<plat_common_dialog_record>& plat_common_dialog_log();

// ---------------------------------------------------------------------------------------------
// Bitmap files: a .bmp file (file header and packed DIB), or for any other extension the packed
// DIB alone, at the bitmap's own depth (24 bits for device-dependent colour bitmaps).
bool plat_write_bitmap_file(HBITMAP bitmap, const char* path);

// ---------------------------------------------------------------------------------------------
// Clipboard. The text of CF_TEXT up to its terminator (false when there is none); the bitmap of
// CF_BITMAP, still the clipboard's (NULL when there is none).
bool plat_clipboard_text(std::string* text);
HBITMAP plat_clipboard_bitmap();
// Another program holds the clipboard open: OpenClipboard fails until released.
void plat_hold_clipboard(bool held);
