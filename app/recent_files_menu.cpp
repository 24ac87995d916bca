#include "app/recent_files_menu.h"

#include <cstdio>

#include "core/frame_windows.h"
#include "platform/windows.h"
#include "settings/recent_files.h"

namespace {

constexpr UINT exit_command = 108;
constexpr UINT recent_separator = 109;

bool has_item(HMENU menu, UINT id) { return GetMenuState(menu, id, MF_BYCOMMAND) != static_cast<UINT>(-1); }

}  // namespace

void show_recent_files_in_menu()
{
    HMENU menu = main_window ? GetMenu(main_window) : nullptr;
    if (!menu || recent_file_count < 1 || !has_item(menu, exit_command))
        return;
    if (!has_item(menu, recent_separator))
        InsertMenu(menu, exit_command, MF_BYCOMMAND | MF_SEPARATOR, recent_separator, nullptr);
    for (int32_t k = 1; k <= recent_file_count && k <= recent_file_capacity; ++k) {
        char text[recent_file_path_size + 8];
        std::snprintf(text, sizeof text, "&%d %s", k, recent_file_paths[k - 1]);
        const UINT id = recent_separator + static_cast<UINT>(k);
        if (has_item(menu, id))
            ModifyMenu(menu, id, MF_BYCOMMAND | MF_STRING, id, text);
        else
            InsertMenu(menu, recent_separator, MF_BYCOMMAND | MF_STRING, id, text);
    }
    if (main_window)
        DrawMenuBar(main_window);
}

void update_recent_files_menu()
{
    recent_file_count = 0;
    for (char* path : recent_file_paths)
        path[0] = '\0';
    delete_old_recent_files();
    read_recent_files();
    show_recent_files_in_menu();
}
