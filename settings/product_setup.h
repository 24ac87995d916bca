// The running product's versions, texts, names, folders and menu positions, set at start-up and
// again after a switch of product.
#pragma once

#include "settings/product_identity.h"

#include <cstddef>
#include <cstdint>

extern double frame_version;   // the running frame program's (2D in variant 1, else 3D)
extern double floor_version;
extern double fnd_version;

extern char full_version_text[24];      // "4.0.0", or four parts when the revision is not 0
extern char display_version_text[24];   // shown by the About box
extern char data_folder[600];           // the user's data folder ("Local Path"), ending in a separator
extern char company_name[200];
extern char autosave_name_format[16];   // its "%s" takes data_folder
extern char help_file_path[650];
extern char html_help_file_path[650];

// Positions on the frame's menu bar (without the menu a maximised child window puts in front).
extern int32_t results_menu_pos;
extern int32_t menu_bar_count;
extern int32_t director_menu_pos;
extern int32_t tools_menu_pos;
extern int32_t detach_item_pos;   // inside the Tools popup

// first = 1 at start-up (versions and the data folder are computed then, once per run), 0 after a
// product switch. Sets the texts, names and positions of product_variant, where a floor model
// linked into the 3D program (floor_model_in_3d) and a 3D model carried by the foundation
// program (tlr_model_in_fnd) change the names, and adjusts the Director popup of the frame's
// menu when the frame exists. Always returns 1.
int32_t product_setup(int32_t first);

// Fills company_name with its placeholder and data_folder from the product's "Local Path" (see
// local_path_folder), else the program's own folder; the folder ends in a separator. Returns 1.
int32_t read_install_folder();

// Greys or trims the Director popup of a product's menu bar for product_variant: 2D, greyed;
// 3D without a linked floor model, its first item (the floor program's) removed; foundation
// without a carried 3D model, greyed; floor, nothing. A null menu changes nothing.
void adjust_director_menu(HMENU menu);

// "Software\\Vexa Works\\%s\\%2.1f" (kind 0) or "Software\\Vexa Works\\%s Network\\%2.1f" (kind 1)
// with the running product's name and its version cut to one decimal; other kinds write nothing.
void registry_key_path(char* text, size_t size, int32_t kind);

// The version record of a product index (indexes other than 1, 2 and 3 give the 2D program's).
version_record product_version_record(int32_t index);
double product_table_version(int32_t index);

// The texts of a version: full "%d.%d.%d" (four parts when the revision is not 0) and display,
// which is the label when the revision is not 0 and the full text otherwise.
void product_version_texts(const version_record& version, const char* label, char* full, size_t full_size,
                           char* display, size_t display_size);
