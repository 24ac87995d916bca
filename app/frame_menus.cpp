#include "app/frame_menus.h"

#include "app/frame_title.h"
#include "app/main_frame.h"
#include "model/fnd_tables.h"
#include "settings/product_setup.h"
#include "app/recent_files_menu.h"

#include <cstring>

namespace {

void replace_extension(char* path, const char* extension)
{
    const size_t length = std::strlen(path);
    if (length >= 3)
        std::memcpy(path + length - 3, extension, 3);
}

} // namespace

void detach_from_3d_model()
{
    attached_to_3d = 0;
    attached_to_floor = 0;
    if (main_window) {
        if (HMENU menu = GetMenu(main_window)) {
            EnableMenuItem(menu, director_menu_pos, MF_BYPOSITION | MF_GRAYED);
            DrawMenuBar(main_window);
        }
    }
    replace_extension(model_path, "FND");
    set_frame_title();
    for (int32_t i = 0; i < fnd_point_count; ++i)
        fnd_points[i].point_attr = 0;
    for (int32_t i = 0; i < fnd_point_load_count; ++i)
        fnd_point_loads[i].load_flag = 0;
    for (int32_t i = 0; i < fnd_line_load_count; ++i)
        fnd_line_loads[i].load_flag = 0;
    update_recent_files_menu();
}
