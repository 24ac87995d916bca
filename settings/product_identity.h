// Which program of the product line is running, the line's names and versions, where its
// products are installed, and the small process-wide product context that later code reads.
#pragma once

#include "platform/windows.h"

#include <cstddef>
#include <cstdint>

// Product indexes of the product line table.
constexpr int32_t product_index_dovar = 0;
constexpr int32_t product_index_tellar = 1;
constexpr int32_t product_index_kazmira = 2;
constexpr int32_t product_index_grundo = 3;
constexpr int32_t product_index_plinto = 4;
constexpr int32_t product_index_jointra = 9;
constexpr int32_t product_line_count = 10;

// Registry key kinds of a product.
constexpr int32_t product_key_standalone = 0;
constexpr int32_t product_key_network = 1;
constexpr int32_t product_key_server = 2;

// Install kinds.
constexpr int32_t install_standalone = 0;
constexpr int32_t install_network_workstation = 1;
constexpr int32_t install_network_server = 2;

struct version_record {
    uint32_t major;
    uint32_t minor;
    uint32_t build;
    uint32_t revision;
};

struct product_context_record {
    int32_t product_index;
    int32_t install_kind;
    HWND main_window;          // owner of message boxes; 0 until the frame exists
    version_record version;    // the running product's
    HKEY registry_root;        // where the product's install key was found
    int32_t network_client;    // set: start-up runs the network update check
};

extern product_context_record product_context;

// Sizes of the texts the helpers below write.
constexpr size_t product_name_size = 16;
constexpr size_t registry_path_size = 751;   // 750 characters and a terminator
constexpr size_t local_path_size = 260;
constexpr size_t program_path_size = 751;

// The index of product_variant: variant 0 -> 2, 1 -> 0, 2 -> 1, 3 -> 3, anything else -> -1.
int32_t product_index();

// Stores the index, clears the main window and the network-client flag and takes
// HKEY_LOCAL_MACHINE as the registry root. An index above 9 changes nothing.
void init_product_context(int32_t index);
int32_t current_product_index();

// The display name of an index; the empty text for an index outside the line.
void product_name(int32_t index, char* text, size_t size);

// 0 and 1: the frame programs' version; 2: the floor program's; 3: the foundation program's;
// any other index 0.0.
double product_version(int32_t index);

void set_product_version_record(uint32_t major, uint32_t minor, uint32_t build, uint32_t revision);
version_record get_product_version_record();

void set_main_window_handle(HWND window);
HWND main_window_handle();

void set_install_kind(int32_t kind);
int32_t get_install_kind();

// "Software\\Vexa Works\\%s", "... %s Network" or "... %s Server" with the product's name for kinds
// 0, 1 and 2; other kinds write nothing.
void product_registry_key(int32_t index, int32_t kind, char* text, size_t size);

// "<product key>\\<newest version subkey>" of the product's key under HKEY_LOCAL_MACHINE; the
// newest is the subkey whose name reads as the largest number above 0. The text is left as it
// was when the key cannot be opened.
void newest_version_key(int32_t index, int32_t kind, char* text, size_t size);

// The "Local Path" of the product's newest version under HKEY_LOCAL_MACHINE; 1 when read.
int32_t product_local_path(int32_t index, double version, int32_t kind, char* text, size_t size);

// 1 when the "Local Path" value of the key names the running program's folder (without case);
// looked up under HKEY_LOCAL_MACHINE and, when that fails and also_per_user is set, under
// HKEY_CURRENT_USER. The root where it matched goes to root when given.
int32_t product_installed_here(const char* key_path, HKEY* root, int32_t also_per_user);

// The default value of the executable's "App Paths" key under HKEY_LOCAL_MACHINE; 1 when read.
int32_t app_path_from_registry(const char* executable, char* text, size_t size);

// The running program's file (mode 0), its folder (mode 2 and others) or its folder with a
// trailing separator (mode 1).
void program_folder(char* text, size_t size, int32_t mode);

// The fixed file version of an executable's version resource; 1 when read.
int32_t file_version(const char* path, version_record* version);

// ((major * 10 + minor) * 10 + build) * 100 + revision of a, less the same of b.
int32_t version_compare(const version_record& a, const version_record& b);
// major + minor / 10.
double version_as_real(const version_record& version);

// Style 0 "4.0"; style 1 "10.1.3" from 10.13; style 2 "8.1.3.5" from 8.1305; other styles write
// nothing.
void version_text(double version, char* text, size_t size, int32_t style);
