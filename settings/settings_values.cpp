#include "settings/settings_values.h"
#include "core/error_state.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "files/model_paths.h"
#include "settings/cell_fonts.h"
#include "settings/product_setup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

settings_record program_settings = {};
print_settings_record print_options = {};
int32_t exclude_confirm = 1;
int32_t clear_results_warning = 1;
int32_t batch_results_by_item = 0;

int32_t show_start_dialog = 1;
int32_t auto_refresh = 1;
int32_t ask_about_headers = -1;
int32_t ask_about_headers_copy = -1;
int32_t autosave_interval = 300;
int32_t saveresults = 1;
int32_t load_patterns_enabled = 0;
int32_t pdelta_not_required = 0;
int32_t gdiplus_disabled = 0;
double geometry_epsilon = 1e-8;
int32_t grid_header_height = 18;
int32_t browser_header_height = 18;

const char region_names[region_count][region_name_size] = {
    "UNITED_STATES", "CANADA", "BRITAIN", "EUROPE", "INDIA", "AUSTRALIA", "NEW_ZEALAND", "MEXICO", "SAUDI_ARABIA",
};
int32_t default_region = 0;
int32_t default_region_saved = 0;

int32_t tlr_model_in_fnd = 0;
int32_t floor_model_in_3d = 0;
int32_t play_start_sound = 0;

namespace {

// A folder under the data folder, cut to the field (a data folder that long cannot be installed).
void data_subfolder(char* folder, const char* name)
{
    const std::string path = std::string(data_folder) + name;
    const size_t length = std::min(path.size(), (size_t)settings_folder_size - 1);
    std::memcpy(folder, path.data(), length);
    folder[length] = '\0';
}

// The folders only the frame and floor programs read. The foundation program leaves them as they
// are, but never empty: an empty shape folder would put the rebar layout file in the current
// folder.
void set_frame_folders()
{
    settings_record& s = program_settings;
    const bool own = product_variant != 3 && tlr_model_in_fnd == 0;
    struct { char* folder; const char* sub; } folders[] = {
        {s.woodpath, ""},   {s.shapespath, ""}, {s.sectionpath, ""},  {s.dxfpath, ""},
        {s.bimpath, ""},    {s.staadpath, ""},  {s.kz_jstpath, ""},   {s.spectrapath, ""},
        {s.mlpath, ""},     {s.woodschedulepath, "Vexa_Wood_Schedules/"}, {s.decks, "Vexa_Decks/"},
        {s.designlistpath, "vexa__redesign_lists/"},
    };
    for (const auto& f : folders)
        if (own || f.folder[0] == '\0')
            data_subfolder(f.folder, f.sub);
}

void set_builtin_prefixes()
{
    settings_record& s = program_settings;
    struct { char* text; const char* value; } prefixes[] = {
        {s.jointprefix, "N"},       {s.memberprefix, "M"},       {s.plateprefix, "P"},
        {s.wallpanelprefix, "WP"},  {s.solidprefix, "S"},        {s.kz_jointprefix, "N"},
        {s.kz_memberprefix, "M"},   {s.kz_wallprefix, "W"},      {s.kz_columnprefix, "CS"},
        {s.kz_purlinprefix, "PUR"}, {s.fnd_slabprefix, "S"},     {s.fnd_beamprefix, "B"},
        {s.fnd_jointprefix, "N"},   {s.fnd_springprefix, "SR"},  {s.fnd_arealdprefix, "AL"},
        {s.fnd_designstrprefix, "DS"}, {s.fnd_designsecprefix, "X"}, {s.fnd_retainwallprefix, "RW"},
    };
    for (const auto& p : prefixes)
        std::snprintf(p.text, settings_prefix_size, "%s", p.value);
    std::snprintf(s.sketchprefix, sizeof s.sketchprefix, "%s", "SK - ");
}

void set_builtin_print_settings(print_settings_record& print)
{
    print.report_landscape = 0;
    print.graphics_landscape = 0;
    print.report_color = 1;
    print.report_shade = 1;
    print.report_datetime = 1;
    print.graphics_datetime = 1;
    print.margin_left = print.margin_top = print.margin_right = print.margin_bottom = 500;
    print.report_header = 3;
}

} // namespace

void set_builtin_settings()
{
    settings_record& s = program_settings;
    std::snprintf(model_folder, sizeof model_folder, "%s", data_folder);
    for (char* folder : {s.kzlpath, s.tlrpath, s.savepath, s.scratchpath})
        data_subfolder(folder, "");
    data_subfolder(s.lcpath, "vexa__LC_lists/");
    set_frame_folders();

    default_region = default_region_saved;
    small_value_zero = 1e-8;
    grid_row_height = grid_header_height = 18;
    browser_row_height = browser_header_height = 18;
    set_builtin_print_settings(s.print);
    ask_about_headers = ask_about_headers_copy = -1;
    set_builtin_prefixes();

    s.showloadbutton = 0;
    load_patterns_enabled = 0;
    s.memberreactiondecimal = 0;
    s.presentresults = 0;
    s.allowklr200 = 0;

    show_start_dialog = 1;
    play_start_sound = 1;
    s.openfileglobal = 1;
    error_sound_enabled = 1;
    auto_refresh = 1;
    s.restorestate = 1;
    s.excludeconfirm = 1;
    s.resultsclearwarn = 1;
    s.lockinconsequential = 1;
    s.dynamicgraphics = 1;
    s.sketchnumber = 1;

    autosave_interval = 300;
    spreaddecimal = 3;
    browsedecimal = 3;
    saveresults = 1;
}
