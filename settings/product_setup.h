// The running product's versions, texts, names, folders and menu positions, set at start-up and
// again after a switch of product.
#pragma once

#include "app/product_identity.h"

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

extern int32_t results_menu_pos;
extern int32_t menu_bar_count;
extern int32_t director_menu_pos;
extern int32_t tools_menu_pos;
extern int32_t detach_item_pos;

// first = 1 at start-up (versions and folders are computed then), 0 after a product switch.
// Returns 0 only when the install folder cannot be established.
int32_t product_setup(int32_t first);

// "Software\\Vexa Works\\%s\\%2.1f" (kind 0) or "Software\\Vexa Works\\%s Network\\%2.1f" (kind 1)
// with the running product's name and its version cut to one decimal; other kinds write nothing.
void registry_key_path(char* text, size_t size, int32_t kind);

// The version record of a product index (indexes other than 1, 2 and 3 give the 2D program's).
version_record product_version_record(int32_t index);
double product_table_version(int32_t index);
