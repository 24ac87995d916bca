#include "files/model_snapshot.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/frame_tables.h"
#include "platform/windows.h"

namespace {

std::string snapshot_path()
{
    char folder[MAX_PATH];
    DWORD length = GetTempPath(sizeof folder, folder);
    if (length == 0 || length >= sizeof folder)
        return {};
    return std::string(folder) + "_s3d.tmp";
}

bool write_rows(FILE* file, const void* rows, size_t row_size, int32_t count)
{
    if (count <= 0)
        return true;
    return rows && std::fwrite(rows, row_size, static_cast<size_t>(count), file) == static_cast<size_t>(count);
}

// Reads count rows and compares them with the table's current rows.
bool rows_match(FILE* file, const void* rows, size_t row_size, int32_t count)
{
    if (count <= 0)
        return true;
    if (!rows)
        return false;
    std::string row(row_size, '\0');
    const char* current = static_cast<const char*>(rows);
    for (int32_t i = 0; i < count; ++i, current += row_size)
        if (std::fread(row.data(), 1, row_size, file) != row_size || std::memcmp(row.data(), current, row_size) != 0)
            return false;
    return true;
}

}  // namespace

int save_model_snapshot()
{
    std::string path = snapshot_path();
    FILE* file = path.empty() ? nullptr : plat_fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    const int32_t counts[4] = {joint_count, member_count, plate_count, boundary_record_count};
    bool written = std::fwrite(counts, sizeof counts, 1, file) == 1
                   && write_rows(file, joint_data, sizeof(joint_record), joint_count)
                   && write_rows(file, boundary_codes, sizeof(boundary_record), boundary_record_count)
                   && write_rows(file, bm_data, sizeof(member_record), member_count)
                   && write_rows(file, aisc_parms, sizeof(aisc_parms_record), member_count)
                   && write_rows(file, plate_data, sizeof(plate_record), plate_count);
    written = std::fclose(file) == 0 && written;
    if (!written)
        std::remove(path.c_str());
    return written ? 1 : 0;
}

int load_model_snapshot(int /*mode*/)
{
    std::string path = snapshot_path();
    FILE* file = path.empty() ? nullptr : plat_fopen(path.c_str(), "rb");
    if (!file)
        return 0;
    int32_t counts[4];
    bool same = std::fread(counts, sizeof counts, 1, file) == 1 && counts[0] == joint_count
                && counts[1] == member_count && counts[2] == plate_count && counts[3] == boundary_record_count
                && rows_match(file, joint_data, sizeof(joint_record), joint_count)
                && rows_match(file, boundary_codes, sizeof(boundary_record), boundary_record_count)
                && rows_match(file, bm_data, sizeof(member_record), member_count)
                && rows_match(file, aisc_parms, sizeof(aisc_parms_record), member_count)
                && rows_match(file, plate_data, sizeof(plate_record), plate_count);
    std::fclose(file);
    return same ? 1 : 0;
}
