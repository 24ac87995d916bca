// The open and save dialog on screen: the folder, its folders and the files the chosen filter
// lets through, the file name and the filter. Enter on a folder name (or a double-click on a
// folder) goes into it; a name with wildcards becomes the filter until another is chosen.
#include "platform/internal/dialog_internal.h"
#include "platform/internal/files_internal.h"
#include "platform/paths.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"
#include "platform/x11_common_dialogs.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <strings.h>

namespace {

enum : int { id_folder = 1101, id_list = 1102, id_name = 1103, id_type = 1104 };

struct file_dialog {
    plat_screen_file_request request;
    std::string folder;
    int filter_index = 0;  // 1-based, 0 without filters
    std::string typed_pattern;  // a wildcard name the user typed; empty: the filter's
    std::vector<std::string> entries;  // as listed; folders end with '/'
    std::string chosen;
};

bool is_folder(const std::string& path)
{
    struct stat s;
    return stat(plat_resolve_path(path.c_str()).c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

std::string joined(const std::string& folder, const std::string& name)
{
    if (!name.empty() && (name[0] == '/' || name[0] == '\\'))
        return plat_normalize_path(name.c_str());
    return plat_normalize_path((folder + "/" + name).c_str());
}

std::string trimmed(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string item_text(HWND dialog, int id)
{
    char buffer[MAX_PATH * 2] = "";
    GetDlgItemText(dialog, id, buffer, sizeof buffer);
    return buffer;
}

// "*.fnd;*.txt": any of the patterns, without case; no patterns lets everything through.
bool passes(const std::string& name, const std::string& patterns)
{
    if (trimmed(patterns).empty())
        return true;
    size_t start = 0;
    while (start <= patterns.size()) {
        size_t end = patterns.find(';', start);
        std::string pattern = trimmed(patterns.substr(start, end == std::string::npos ? std::string::npos : end - start));
        // "*.*" means every file, with or without a dot.
        if (pattern == "*.*" || pattern == "*" || (!pattern.empty() && fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0))
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

std::string current_patterns(const file_dialog& d)
{
    if (!d.typed_pattern.empty())
        return d.typed_pattern;
    size_t at = static_cast<size_t>(d.filter_index) * 2 - 1;
    return d.filter_index > 0 && at < d.request.filters.size() ? d.request.filters[at] : std::string();
}

bool no_case_less(const std::string& a, const std::string& b)
{
    return strcasecmp(a.c_str(), b.c_str()) < 0;
}

void list_folder(HWND dialog, file_dialog& d)
{
    std::vector<std::string> folders, files;
    if (d.folder != "/")
        folders.push_back("..");
    if (DIR* dir = opendir(plat_resolve_path(d.folder.c_str()).c_str())) {
        std::string patterns = current_patterns(d);
        while (dirent* e = readdir(dir)) {
            std::string name = plat_program_name(e->d_name);
            if (name == "." || name == ".." || name[0] == '.')
                continue;
            if (is_folder(d.folder + "/" + name))
                folders.push_back(name);
            else if (passes(name, patterns))
                files.push_back(name);
        }
        closedir(dir);
    }
    std::sort(folders.begin() + (d.folder != "/" ? 1 : 0), folders.end(), no_case_less);
    std::sort(files.begin(), files.end(), no_case_less);
    d.entries.clear();
    HWND list = GetDlgItem(dialog, id_list);
    SendMessage(list, WM_SETREDRAW, FALSE, 0);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& f : folders) {
        d.entries.push_back(f + "/");
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(("[" + f + "]").c_str()));
    }
    for (const std::string& f : files) {
        d.entries.push_back(f);
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.c_str()));
    }
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    SetDlgItemText(dialog, id_folder, d.folder.c_str());
}

void enter_folder(HWND dialog, file_dialog& d, const std::string& folder)
{
    d.folder = joined(d.folder, folder);
    if (d.folder.empty())
        d.folder = "/";
    list_folder(dialog, d);
}

BOOL init(HWND dialog, file_dialog* d)
{
    SetWindowLongPtr(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(d));
    SetDlgItemText(dialog, IDOK, d->request.save ? "&Save" : "&Open");
    HWND types = GetDlgItem(dialog, id_type);
    for (size_t i = 0; i + 1 < d->request.filters.size(); i += 2)
        SendMessage(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(d->request.filters[i].c_str()));
    if (d->filter_index > 0)
        SendMessage(types, CB_SETCURSEL, static_cast<WPARAM>(d->filter_index - 1), 0);
    else
        EnableWindow(types, FALSE);
    list_folder(dialog, *d);
    SetDlgItemText(dialog, id_name, d->request.name.c_str());
    HWND name = GetDlgItem(dialog, id_name);
    SetFocus(name);
    SendMessage(name, EM_SETSEL, 0, -1);
    return FALSE;  // focus set here
}

// A chosen entry of the list: folders open, files end the dialog.
void take_entry(HWND dialog, file_dialog& d, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= d.entries.size())
        return;
    const std::string& entry = d.entries[index];
    if (entry.back() == '/') {
        enter_folder(dialog, d, entry.substr(0, entry.size() - 1));
        return;
    }
    d.chosen = joined(d.folder, entry);
    EndDialog(dialog, IDOK);
}

void take_name(HWND dialog, file_dialog& d)
{
    std::string name = trimmed(item_text(dialog, id_name));
    if (name.empty()) {
        take_entry(dialog, d, static_cast<int>(SendDlgItemMessage(dialog, id_list, LB_GETCURSEL, 0, 0)));
        return;
    }
    if (name.find_first_of("*?") != std::string::npos) {
        d.typed_pattern = name;
        list_folder(dialog, d);
        return;
    }
    std::string path = joined(d.folder, name);
    if (is_folder(path)) {
        enter_folder(dialog, d, path);
        SetDlgItemText(dialog, id_name, "");
        return;
    }
    d.chosen = path;
    EndDialog(dialog, IDOK);
}

void ok_pressed(HWND dialog, file_dialog& d)
{
    HWND focus = GetFocus();
    if (focus == GetDlgItem(dialog, id_folder)) {
        std::string folder = trimmed(item_text(dialog, id_folder));
        if (!folder.empty() && is_folder(joined(d.folder, folder)))
            enter_folder(dialog, d, folder);
        else
            SetDlgItemText(dialog, id_folder, d.folder.c_str());
        return;
    }
    if (focus == GetDlgItem(dialog, id_list)) {
        take_entry(dialog, d, static_cast<int>(SendDlgItemMessage(dialog, id_list, LB_GETCURSEL, 0, 0)));
        return;
    }
    take_name(dialog, d);
}

void command(HWND dialog, file_dialog& d, int id, int code)
{
    switch (id) {
    case IDOK:
        ok_pressed(dialog, d);
        break;
    case IDCANCEL:
        EndDialog(dialog, IDCANCEL);
        break;
    case id_list: {
        int index = static_cast<int>(SendDlgItemMessage(dialog, id_list, LB_GETCURSEL, 0, 0));
        if (code == LBN_DBLCLK)
            take_entry(dialog, d, index);
        else if (code == LBN_SELCHANGE && index >= 0 && static_cast<size_t>(index) < d.entries.size() &&
                 d.entries[index].back() != '/')
            SetDlgItemText(dialog, id_name, d.entries[index].c_str());
        break;
    }
    case id_type:
        if (code == CBN_SELCHANGE) {
            int index = static_cast<int>(SendDlgItemMessage(dialog, id_type, CB_GETCURSEL, 0, 0));
            if (index >= 0) {
                d.filter_index = index + 1;
                d.typed_pattern.clear();
                list_folder(dialog, d);
            }
        }
        break;
    default:
        break;
    }
}

INT_PTR CALLBACK file_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    auto* d = reinterpret_cast<file_dialog*>(GetWindowLongPtr(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        return init(dialog, reinterpret_cast<file_dialog*>(lparam));
    case WM_COMMAND:
        if (d)
            command(dialog, *d, LOWORD(wparam), HIWORD(wparam));
        return TRUE;
    case WM_CLOSE:
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

plat_dialog_plan file_plan(const std::string& title)
{
    plat_dialog_plan plan = plat_common_dialog_plan(title, 280, 178);
    plat_plan_item(plan, "Static", "Look &in:", -1, SS_LEFT, 7, 8, 40, 8);
    plat_plan_item(plan, "Edit", "", id_folder, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 50, 6, 223, 12);
    plat_plan_item(plan, "ListBox", "", id_list, WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                   7, 22, 266, 110);
    plat_plan_item(plan, "Static", "File &name:", -1, SS_LEFT, 7, 140, 50, 8);
    plat_plan_item(plan, "Edit", "", id_name, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 60, 138, 150, 12);
    plat_plan_item(plan, "Static", "Files of &type:", -1, SS_LEFT, 7, 158, 50, 8);
    plat_plan_item(plan, "ComboBox", "", id_type, WS_TABSTOP | CBS_DROPDOWNLIST, 60, 156, 150, 80);
    plat_plan_item(plan, "Button", "&Open", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 220, 137, 53, 14);
    plat_plan_item(plan, "Button", "Cancel", IDCANCEL, WS_TABSTOP | BS_PUSHBUTTON, 220, 155, 53, 14);
    return plan;
}

}  // namespace

plat_screen_result plat_x11_file_dialog(const plat_screen_file_request& request, plat_file_answer* answer)
{
    file_dialog d;
    d.request = request;
    d.folder = is_folder(request.folder) ? plat_normalize_path(request.folder.c_str()) : std::string("/");
    if (d.folder.empty())
        d.folder = "/";
    int filter_count = static_cast<int>(request.filters.size() / 2);
    d.filter_index = filter_count ? std::clamp(request.filter_index, 1, filter_count) : 0;
    plat_screen_result result =
        plat_run_common_dialog(file_plan(request.title), request.owner, file_proc, reinterpret_cast<LPARAM>(&d));
    if (result != plat_screen_result::ok)
        return result;
    answer->ok = true;
    answer->file = d.chosen;
    answer->filter_index = d.filter_index;
    return result;
}
