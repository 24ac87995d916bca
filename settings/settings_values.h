// The program-wide settings kept in the settings file: folders, start-up and sound options, print
// options, label prefixes and the default region. Values that other folders already own
// (decimals, row heights, the error sound, the start sound, the model folder) live there and are
// only set from here.
#pragma once

#include <cstdint>

constexpr int32_t settings_folder_size = 400;   // 399 characters, ending in a separator
constexpr int32_t settings_prefix_size = 20;    // 19 characters
constexpr int32_t sketch_prefix_size = 32;
constexpr int32_t region_count = 9;
constexpr int32_t region_name_size = 40;

// The print options that the Preferences pages change together with their working copies.
struct print_settings_record {
    int32_t report_landscape;
    int32_t report_color;
    int32_t report_datetime;
    int32_t report_shade;
    int32_t graphics_landscape;
    int32_t graphics_datetime;
    int32_t margin_left;    // thousandths of an inch
    int32_t margin_top;
    int32_t margin_right;
    int32_t margin_bottom;
    int32_t report_header;  // 0, 1 or 3
};

// Settings named by their keys in the settings file.
struct settings_record {
    // Folders, each ending in a separator.
    char tlrpath[settings_folder_size];   // companion model folder ("dvrpath" in the 2D program)
    char kzlpath[settings_folder_size];
    char shapespath[settings_folder_size];  // also the folder of REBARLAYOUT.FIL
    char sectionpath[settings_folder_size];
    char woodpath[settings_folder_size];
    char savepath[settings_folder_size];
    char mlpath[settings_folder_size];
    char spectrapath[settings_folder_size];
    char scratchpath[settings_folder_size];
    char lcpath[settings_folder_size];
    char staadpath[settings_folder_size];
    char dxfpath[settings_folder_size];
    char bimpath[settings_folder_size];
    char kz_jstpath[settings_folder_size];
    char designlistpath[settings_folder_size];
    char woodschedulepath[settings_folder_size];
    char decks[settings_folder_size];

    int32_t openfileglobal;
    int32_t showloadbutton;
    int32_t restorestate;
    int32_t excludeconfirm;
    int32_t memberreactiondecimal;
    int32_t lockinconsequential;
    int32_t allowklr200;
    int32_t presentresults;     // batch results by item (1) or by combination (0)
    int32_t resultsclearwarn;
    int32_t dynamicgraphics;
    int32_t sketchnumber;
    print_settings_record print;

    char sketchprefix[sketch_prefix_size];
    char jointprefix[settings_prefix_size];
    char memberprefix[settings_prefix_size];
    char plateprefix[settings_prefix_size];
    char wallpanelprefix[settings_prefix_size];
    char solidprefix[settings_prefix_size];
    char kz_jointprefix[settings_prefix_size];
    char kz_memberprefix[settings_prefix_size];
    char kz_wallprefix[settings_prefix_size];
    char kz_columnprefix[settings_prefix_size];
    char kz_purlinprefix[settings_prefix_size];
    char fnd_slabprefix[settings_prefix_size];
    char fnd_beamprefix[settings_prefix_size];
    char fnd_jointprefix[settings_prefix_size];
    char fnd_springprefix[settings_prefix_size];
    char fnd_arealdprefix[settings_prefix_size];
    char fnd_designstrprefix[settings_prefix_size];
    char fnd_designsecprefix[settings_prefix_size];
    char fnd_retainwallprefix[settings_prefix_size];
};

extern settings_record program_settings;

// Working copies that the running program uses; the Preferences pages change both.
extern print_settings_record print_options;
extern int32_t exclude_confirm;
extern int32_t clear_results_warning;   // "resultsclearwarn"
extern int32_t batch_results_by_item;   // "presentresults"

extern int32_t show_start_dialog;       // "startdlg"
extern int32_t auto_refresh;            // "refresh"
extern int32_t ask_about_headers;       // -1 ask, 1 include headers, 0 leave them out (and its copy)
extern int32_t ask_about_headers_copy;
extern int32_t autosave_interval;       // seconds, 0 off
extern int32_t saveresults;             // 0 save without asking, 1 ask, 2 never save
extern int32_t load_patterns_enabled;   // "allowpatterns": written, never read
extern int32_t pdelta_not_required;     // "PDelta_not_required"
extern int32_t gdiplus_disabled;        // "GDIPlusDisable": kept for the run
extern double geometry_epsilon;         // changed only by the "diag" line
extern int32_t grid_header_height;      // second copy of "spreadrowht"
extern int32_t browser_header_height;   // second copy of "browserowht"

// The default region: an index into region_names, and the copy kept from the last read.
extern const char region_names[region_count][region_name_size];
extern int32_t default_region;
extern int32_t default_region_saved;

// Set by the product switch while the foundation program carries a model of the 3D program.
extern int32_t tlr_model_in_fnd;
// 1 while a floor model is open in the 3D program.
extern int32_t floor_model_in_3d;

// Settings key "startsound": play "STARTWAV" when start-up ends.
extern int32_t play_start_sound;

// Gives every setting its built-in value. Folders start at data_folder; those that the running
// program does not read keep their value, or take the data folder when they are still empty.
void set_builtin_settings();
