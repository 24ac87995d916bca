// The File Locations page: one line per folder of the running program; Browse sets the selected
// folder from any file picked in it.
#include "core/product_variant.h"
#include "platform/commctrl.h"
#include "platform/common_dialogs.h"
#include "commands/preferences_sheet.h"
#include "commands/preferences_sheet_pages.h"
#include "commands/preferences_sheet_values.h"
#include "settings/settings_values.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int32_t paths_help = 363;

struct folder_line {
    const char* format;
    char* folder;
};

std::vector<folder_line> folder_lines()
{
    settings_record& s = program_settings;
    const folder_line model = {"Model Data Files:  [ %s ]", s.tlrpath};
    const folder_line shapes = {"Steel Shapes Databases:  [ %s ]", s.shapespath};
    const folder_line profax = {"Profax Files:  [ %s ]", s.sectionpath};
    const folder_line wood = {"Wood Species Database:  [ %s ]", s.woodpath};
    const folder_line lists = {"Redesign Shape Lists:  [ %s ]", s.designlistpath};
    const folder_line combinations = {"Load Combination Lists (.xml):  [ %s ]", s.lcpath};
    const folder_line moving = {"Moving Loads Library:  [ %s ]", s.mlpath};
    const folder_line spectra = {"Response Spectra Library:  [ %s ]", s.spectrapath};
    const folder_line backup = {"Automatic Backup File:  [ %s ]", s.savepath};
    const folder_line staad = {"STAAD Files:  [ %s ]", s.staadpath};
    const folder_line dxf = {"DXF Files:  [ %s ]", s.dxfpath};
    const folder_line bim = {"BIM Files:  [ %s ]", s.bimpath};
    const folder_line temporary = {"Temporary Files:  [ %s ]", s.scratchpath};
    const folder_line panels = {"Wood Panels: [ %s ]", s.woodschedulepath};
    switch (product_variant) {
    case 0:
        return {{"Model Data Files:  [ %s ]", s.kzlpath}, shapes, profax, wood, lists, combinations,
                {"Steel Joists/Wood Products:  [ %s ]", s.kz_jstpath}, backup, dxf, bim, temporary, panels,
                {"Deck Database: [ %s ]", s.decks}};
    case 1:
        return {model, shapes, profax, wood, lists, moving, spectra, backup, dxf, temporary};
    case 2:
        return {model, shapes, profax, wood, lists, combinations, moving, spectra, backup, staad, dxf, bim,
                temporary, panels};
    default:
        return {model, combinations, backup, temporary};
    }
}

void line_text(const folder_line& line, char* text, size_t size)
{
    std::snprintf(text, size, line.format, line.folder);
}

void show_paths(HWND page)
{
    HWND list = GetDlgItem(page, preference_folder_list);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    for (const folder_line& line : folder_lines()) {
        char text[600];
        line_text(line, text, sizeof text);
        SendMessage(list, LB_ADDSTRING, 0, (LPARAM)text);
    }
    SendMessage(list, LB_SETCURSEL, 0, 0);
}

void browse_folder(HWND page)
{
    HWND list = GetDlgItem(page, preference_folder_list);
    const LRESULT selected = SendMessage(list, LB_GETCURSEL, 0, 0);
    const std::vector<folder_line> lines = folder_lines();
    if (selected < 0 || selected >= (LRESULT)lines.size())
        return;
    const folder_line& line = lines[(size_t)selected];
    char file[MAX_PATH] = "";
    OPENFILENAME dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = page;
    dialog.lpstrFilter = "All Files (*.*)\0*.*\0";
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file;
    dialog.nMaxFile = sizeof file;
    dialog.lpstrInitialDir = line.folder;
    dialog.lpstrTitle = "Select ANY file to set the path...";
    dialog.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetOpenFileName(&dialog))
        return;
    char folder[MAX_PATH] = "";
    folder_of_file(file, folder, sizeof folder);
    // A folder too long for the setting would be cut into another folder; keep the old one.
    if (!folder[0] || std::strlen(folder) >= (size_t)settings_folder_size)
        return;
    std::memcpy(line.folder, folder, std::strlen(folder) + 1);
    char text[600];
    line_text(line, text, sizeof text);
    SendMessage(list, LB_DELETESTRING, (WPARAM)selected, 0);
    SendMessage(list, LB_INSERTSTRING, (WPARAM)selected, (LPARAM)text);
    SendMessage(list, LB_SETCURSEL, (WPARAM)selected, 0);
    preferences_restart_needed = 1;
    mark_preferences_page_changed(page);
}

INT_PTR on_paths_command(HWND page, WPARAM wparam)
{
    if (LOWORD(wparam) == preference_browse_folder && HIWORD(wparam) == BN_CLICKED)
        browse_folder(page);
    return TRUE;
}

// The folders are stored as they are chosen.
void store_paths(HWND) {}

} // namespace

INT_PTR CALLBACK preferences_paths_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        record_preferences_page(lparam);
        show_paths(page);
        return TRUE;
    case WM_COMMAND:
        return on_paths_command(page, wparam);
    case WM_NOTIFY:
        return preferences_page_notify(page, lparam, {paths_help, show_paths, store_paths, nullptr});
    }
    return FALSE;
}
