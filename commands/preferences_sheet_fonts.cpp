// The Fonts page: one button per display font, chosen with the font dialog, and the reset to the
// program's fonts.
#include "app/drawing_resources.h"
#include "platform/commctrl.h"
#include "platform/common_dialogs.h"
#include "commands/preferences_sheet_pages.h"
#include "commands/preferences_sheet_values.h"
#include "settings/settings_fonts.h"
#include "settings/settings_values.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int32_t fonts_help = 365;

// The fonts as they were when the page was made, put back on Cancel.
LOGFONT fonts_before[settings_font_count];
int32_t grid_rows_before = 18;
int32_t browser_rows_before = 18;

bool is_cell_font(int32_t kind)
{
    return kind == font_spread || kind == font_browse;
}

void show_sample(HWND page, int32_t kind)
{
    const LOGFONT& font = settings_logfont((settings_font_kind)kind);
    char sample[80];
    std::snprintf(sample, sizeof sample, "%s, %d pt%s%s", font.lfFaceName, (int)(font.lfHeight < 0 ? -font.lfHeight : font.lfHeight),
                  font.lfWeight >= FW_BOLD ? ", bold" : "", font.lfItalic ? ", italic" : "");
    SetDlgItemText(page, preference_font_sample + kind, sample);
}

void show_fonts(HWND page)
{
    for (int32_t kind = 0; kind < settings_font_count; ++kind)
        if (GetDlgItem(page, preference_font_sample + kind))
            show_sample(page, kind);
}

void keep_fonts_aside()
{
    for (int32_t kind = 0; kind < settings_font_count; ++kind)
        fonts_before[kind] = settings_logfont((settings_font_kind)kind);
    grid_rows_before = grid_row_height;
    browser_rows_before = browser_row_height;
}

void put_fonts_back()
{
    for (int32_t kind = 0; kind < settings_font_count; ++kind) {
        settings_logfont((settings_font_kind)kind) = fonts_before[kind];
        remake_settings_font((settings_font_kind)kind);
    }
    grid_row_height = grid_header_height = grid_rows_before;
    browser_row_height = browser_header_height = browser_rows_before;
}

void choose_font(HWND page, int32_t kind)
{
    LOGFONT& description = settings_logfont((settings_font_kind)kind);
    LOGFONT chosen = description;
    CHOOSEFONT dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = page;
    dialog.lpLogFont = &chosen;
    dialog.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_LIMITSIZE;
    dialog.nSizeMin = 8;
    dialog.nSizeMax = is_cell_font(kind) ? 20 : 32;
    if (!ChooseFont(&dialog))
        return;
    const int32_t points = dialog.iPointSize / 10;
    description = chosen;
    description.lfHeight = -points;
    if (kind == font_spread)
        grid_row_height = grid_header_height = row_height_for_points(points);
    else if (kind == font_browse)
        browser_row_height = browser_header_height = row_height_for_points(points);
    remake_settings_font((settings_font_kind)kind);
    show_sample(page, kind);
    mark_preferences_page_changed(page);
}

void reset_fonts(HWND page)
{
    grid_row_height = grid_header_height = 18;
    browser_row_height = browser_header_height = 18;
    reset_settings_fonts();
    show_fonts(page);
    mark_preferences_page_changed(page);
}

INT_PTR on_fonts_command(HWND page, WPARAM wparam)
{
    if (HIWORD(wparam) != BN_CLICKED)
        return TRUE;
    const int id = LOWORD(wparam);
    if (id == preference_reset_fonts)
        reset_fonts(page);
    else if (id >= preference_font_button && id < preference_font_button + settings_font_count)
        choose_font(page, id - preference_font_button);
    return TRUE;
}

// The fonts are stored as they are chosen.
void store_fonts(HWND) {}

} // namespace

INT_PTR CALLBACK preferences_fonts_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        record_preferences_page(lparam);
        keep_fonts_aside();
        show_fonts(page);
        return TRUE;
    case WM_COMMAND:
        return on_fonts_command(page, wparam);
    case WM_NOTIFY:
        return preferences_page_notify(page, lparam, {fonts_help, show_fonts, store_fonts, put_fonts_back});
    }
    return FALSE;
}
