// The running program and its companions: the start-up message to the footing program, the
// detection of that program, the product tests and the system-error report.
#include "app/program_switching.h"

#include "app/main_frame.h"
#include "settings/product_identity.h"
#include "core/product_variant.h"
#include "model/fnd_definitions.h"

#include <cstdio>
#include <cstring>

char footing_program_path[751];

namespace {

enum class detection { unchecked, found, missing };
detection footing_program_state = detection::unchecked;

void put_le32(unsigned char* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = (unsigned char)(value >> (8 * i));
}

void put_le64(unsigned char* at, uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        at[i] = (unsigned char)(value >> (8 * i));
}

bool file_exists(const char* path)
{
    const DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

void write_footing_link_block(unsigned char block[footing_link_size], const char* program_path, int32_t index,
                              double version, int32_t install_kind)
{
    std::memset(block, 0, footing_link_size);
    if (program_path) {
        size_t length = std::strlen(program_path);
        if (length > footing_link_path_size - 1)
            length = footing_link_path_size - 1;
        std::memcpy(block, program_path, length);
    }
    put_le32(block + 260, (uint32_t)index);
    uint64_t bits;
    std::memcpy(&bits, &version, sizeof bits);
    put_le64(block + 264, bits);
    put_le32(block + 272, (uint32_t)install_kind);
}

void send_to_footing_program()
{
    HWND footing_window = FindWindow(nullptr, "PlintoMainWin");
    if (!footing_window)
        return;
    char path[program_path_size] = {};
    program_folder(path, sizeof path, 0);
    const int32_t index = current_product_index();
    unsigned char block[footing_link_size];
    write_footing_link_block(block, path, index, product_version(index), get_install_kind());
    COPYDATASTRUCT data = {footing_link_id, (DWORD)footing_link_size, block};
    // A footing program that hangs must not hold up our start-up.
    DWORD_PTR answer = 0;
    SendMessageTimeout(footing_window, WM_COPYDATA, (WPARAM)main_window_handle(), (LPARAM)&data,
                       SMTO_ABORTIFHUNG, 5000, &answer);
}

int32_t find_footing_program()
{
    const int32_t index = product_index();
    if (index == product_index_grundo)
        return 1;
    if (index < 0 || index > 3)
        return 0;
    if (footing_program_state == detection::found)
        return 1;
    if (footing_program_state == detection::missing)
        return 0;
    footing_program_path[0] = 0;
    version_record version = {};
    const bool present = app_path_from_registry("Plinto.exe", footing_program_path, sizeof footing_program_path) &&
                         file_exists(footing_program_path) && file_version(footing_program_path, &version);
    if (present) {
        if (version_compare(version, version_record{4, 0, 0, 0}) >= 0) {
            footing_program_state = detection::found;
            return 1;
        }
        return 0;   // too old: an update may be installed before the next look
    }
    footing_program_state = detection::missing;
    return 0;
}

void forget_footing_program()
{
    footing_program_state = detection::unchecked;
    footing_program_path[0] = 0;
}

int32_t footings_need_companion()
{
    return fnd_footing_def_count > 0 && !find_footing_program() ? 1 : 0;
}

int32_t is_frame_product()
{
    const int32_t index = product_index();
    return index == product_index_dovar || index == product_index_tellar ? 1 : 0;
}

void report_system_error(const char* name)
{
    const DWORD code = GetLastError();
    char system_text[256] = {};
    FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, system_text,
                  sizeof system_text, nullptr);
    char text[400];
    std::snprintf(text, sizeof text, "%s failed with error %d: %s", name ? name : "", (int)code, system_text);
    MessageBox(main_window, text, "Error", MB_OK);
}
