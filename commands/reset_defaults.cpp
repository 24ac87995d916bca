#include "commands/reset_defaults.h"

#include <cstdio>
#include <string>
#include <unistd.h>

#include "app/frame_toolbars.h"
#include "commands/exit_cleanup.h"
#include "commands/preferences_sheet.h"
#include "core/product_variant.h"
#include "files/model_paths.h"
#include "model/program_links.h"
#include "reports/report_items.h"
#include "settings/default_file_write.h"
#include "settings/dxf_export_settings.h"
#include "settings/product_setup.h"

namespace {

constexpr int32_t report_item_slots = 121;

void delete_data_file(const char* name)
{
    char path[sizeof data_folder + 300];
    std::snprintf(path, sizeof path, "%s%s", data_folder, name);
    SetFileAttributes(path, FILE_ATTRIBUTE_NORMAL);
    DeleteFile(path);
}

// Default files of earlier versions, deleted by name.
void delete_older_default_files()
{
    static const char* const frame_2d[] = {"_units2d.def", "_glob_2d.def", "_matl_2d.def", "_pat2d.def",
                                           "_comb_2d.def", "_dbtyp_2d.def", "_dgrid2d.def", "_dsnap_2d.def",
                                           "_gw_2d.def", "_plopt_2d.def", "_mem_2d.def", "_redsgn_2d.def",
                                           "_tlrdetplot.def", "_footing2D.def"};
    static const char* const others[] = {"_glob.def", "_units3d.def", "_matl.def", "_kzcomb.def", "_comb_3d.def",
                                         "_dbtype.def", "_dgrid.def", "_dsnap.def", "_plopt.def", "_gw.def",
                                         "_mem.def", "_redsgn.def", "_kzaldef.def", "_kzstyp.def", "_pat3d.def",
                                         "_dxfoutkz.def", "_dxfinkz.def", "_tlrdetplot.def", "_kzdetplot.def",
                                         "_footing.def"};
    if (product_variant == 1) {
        for (const char* name : frame_2d)
            delete_data_file(name);
        return;
    }
    for (const char* name : others)
        delete_data_file(name);
    if (product_variant == 3)
        delete_data_file("detail.def");
}

double report_file_version()
{
    return product_variant == 0 ? 2.0 : product_variant == 3 ? 1.0 : 6.0;
}

}  // namespace

void delete_default_files()
{
    static const char* const patterns[4] = {"*_kz*.def", "*_2d*.def", "*_3d*.def", "*_fnd*.def"};
    const int32_t variant = product_variant >= 0 && product_variant <= 3 ? product_variant : 3;
    char pattern[sizeof data_folder + 20];
    std::snprintf(pattern, sizeof pattern, "%s%s", data_folder, patterns[variant]);
    WIN32_FIND_DATA found;
    HANDLE search = FindFirstFile(pattern, &found);
    if (search != INVALID_HANDLE_VALUE) {
        do
            delete_data_file(found.cFileName);
        while (FindNextFile(search, &found));
        FindClose(search);
    }
    delete_older_default_files();
}

void report_names_path(char* path, size_t size)
{
    const char* name = "repnames.fil";
    switch (product_variant) {
    case 0: name = "kz_repts.fil"; break;
    case 1: name = "repnam2D.fil"; break;
    case 2: name = attached_to_floor ? "kz3D_rep.fil" : "repnames.fil"; break;
    default: name = "fnd_repts.fil"; break;
    }
    std::snprintf(path, size, "%s%s", data_folder, name);
}

void reset_view_defaults()
{
    init_dxf_export_settings();
    char path[sizeof data_folder + 40];
    report_names_path(path, sizeof path);
    SetFileAttributes(path, FILE_ATTRIBUTE_NORMAL);
    unlink(path);
    const std::vector<named_report> reports = builtin_named_reports(product_variant);
    char line[64];
    std::snprintf(line, sizeof line, "%g\n%d\n", report_file_version(), static_cast<int>(reports.size()));
    std::string text = line;
    for (const named_report& report : reports) {
        text += report.name + "\n";
        for (int32_t k = 0; k < report_item_slots; ++k) {
            std::snprintf(line, sizeof line, "%d ",
                          k < static_cast<int32_t>(report.items.size()) ? report.items[k] : 0);
            text += line;
        }
        text += "\n";
    }
    replace_default_file(path, text);
    reset_toolbar_state();
}

void reset_all_program_defaults(HWND frame)
{
    if (MessageBox(frame,
                   "You requested that ALL program defaults\nbe reset to their original values.\n"
                   "Are you sure you want to do this?",
                   "Reset Defaults", MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    delete_default_files();
    reset_view_defaults();
    region_defaults_folder();
    defaults_reset_this_run = 1;
    char text[200];
    std::snprintf(text, sizeof text, "You need to close and then restart %s\nfor the reset defaults to take effect.",
                  product_title);
    MessageBox(frame, text, "", MB_OK | MB_ICONINFORMATION);
}
