#include "files/older_model_formats.h"

#include "files/read_log.h"

namespace {

void refuse_older_layout()
{
    append_read_log("Read Error : The file is in an older layout that this program cannot read.\n");
}

}  // namespace

int32_t decode_tower_file(char*, int32_t)
{
    return 0;
}

void dvr_read(const char*, int32_t, void*)
{
    refuse_older_layout();
}

void tlr_read(const char*, FILE*, int64_t, char*, int32_t* read_failed, void*)
{
    refuse_older_layout();
    if (read_failed)
        *read_failed = 1;
}

void fix_old_format_records(void*) {}

void legacy_fnd_link_copy(const char*, const char*) {}
