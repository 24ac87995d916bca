// The header sections of a keyword model file: version, data-integrity key, label lengths, the
// solution parameters the merge needs and the file information of an exchange file.
#include <cstdio>
#include <cstring>

#include "files/keyword_model_reader_stage.h"
#include "files/tagged_text.h"
#include "core/product_variant.h"

namespace {

// The text of the section's single record after its tag, cut to size - 1 characters.
bool section_record(const char* text, const char* start_tag, const char* end_tag, char* buffer, int32_t size)
{
    char* cursor = nullptr;
    int32_t count = 0;
    char* block = open_section(text, start_tag, end_tag, &cursor, &count);
    if (!block)
        return false;
    copy_record(cursor, buffer, size);
    free_text_image(block);
    return true;
}

// The record of a sub-section searched from the start of text; false when it is missing.
bool sub_record(char* text, const char* tag, char* buffer, int32_t size)
{
    char* cursor = text;
    int32_t count = 0;
    if (!seek_tag_count(tag, &cursor, &count))
        return false;
    copy_record(cursor, buffer, size);
    return true;
}

// The text between double quotes in a record, width-limited.
void quoted_text(const char* record, char* destination, int32_t size)
{
    destination[0] = '\0';
    const char* open = std::strchr(record, '"');
    if (!open)
        return;
    const char* p = open + 1;
    read_text_until(&p, "\"", 1, 0, destination, size);
}

}  // namespace

void default_solution_parameters(double* values)
{
    const double defaults[solution_parameter_count] = {0.005, 144, 6, 5, 1, 1, 2, 0.12, 0,
                                                       386.4, 0, 12, 1, 1, 1, 0, 3, 1};
    for (int32_t i = 0; i < solution_parameter_count; ++i)
        values[i] = defaults[i];
}

void read_model_version_number(const char* text, keyword_stage& stage)
{
    char record[128];
    double version = 0.0;
    if (section_record(text, "[VERSION_NUMBER]", "[END_VERSION_NUMBER]", record, sizeof record) &&
        std::sscanf(record, "%lf", &version) == 1) {
        stage.version = version;
        stage.has_version = 1;
    }
}

void read_model_data_integrity_key(const char* text, keyword_stage& stage)
{
    char record[256];
    if (!section_record(text, "[DATA_INTEGRITY_KEY]", "[END_DATA_INTEGRITY_KEY]", record, sizeof record))
        return;
    const char* p = record;
    read_text_until(&p, ";", 0, 1, stage.key, keyword_key_size);
}

void read_model_units(const char* text, keyword_stage& stage)
{
    char record[512];
    if (!section_record(text, "[UNITS]", "[END_UNITS]", record, sizeof record))
        return;
    int32_t* u = stage.units;
    if (std::sscanf(record, " %d %d %d %d %d %d %d %d %d %d %d %d %d %d", &u[0], &u[1], &u[2], &u[3], &u[4], &u[5],
                    &u[6], &u[7], &u[8], &u[9], &u[10], &u[11], &u[12], &u[13]) == 14)
        stage.has_units = 1;
}

void read_model_label_lengths(const char* text, keyword_stage& stage)
{
    init_label_lengths(&stage.lengths);
    char record[512];
    if (!section_record(text, "[LABEL_LENGTHS]", "[END_LABEL_LENGTHS]", record, sizeof record))
        return;
    const char* p = record;
    for (int32_t i = 0; i < label_length_slots; ++i) {
        int32_t value = 0, used = 0;
        if (std::sscanf(p, " %d%n", &value, &used) != 1)
            break;
        // A width outside what any label field holds would let mode 0 run past the record.
        if (value >= 0 && value <= longest_quoted_label)
            stage.lengths.lengths[i] = value;
        p += used;
    }
}

void read_model_global_parameters(const char* text, keyword_stage& stage)
{
    char* cursor = nullptr;
    int32_t count = 0;
    char* block = open_section(text, "[GLOBAL_PARAMETERS]", "[END_GLOBAL_PARAMETERS]", &cursor, &count);
    if (!block)
        return;
    char record[1024];
    if (sub_record(block, "[.SOLUTION_PARAMETERS]", record, sizeof record)) {
        // The integer fields scan as reals; each is stored as far as the scan got.
        const char* p = record;
        int32_t read = 0;
        for (; read < solution_parameter_count; ++read) {
            int32_t used = 0;
            if (std::sscanf(p, " %lf%n", &stage.solution[read], &used) != 1)
                break;
            p += used;
        }
        stage.has_solution = read;
    }
    free_text_image(block);
}

void read_model_file_information(const char* text, keyword_file_info* info)
{
    std::memset(info, 0, sizeof *info);
    info->source = product_variant;
    connection_flags_default(&info->link);
    char* cursor = nullptr;
    int32_t count = 0;
    char* block = open_section(text, "[FILE_INFORMATION]", "[END_FILE_INFORMATION]", &cursor, &count);
    if (!block)
        return;
    char record[1100];
    if (sub_record(block, "[.FILE_SOURCE]", record, sizeof record))
        std::sscanf(record, " %d", &info->source);
    if (sub_record(block, "[.FILE_TYPE]", record, sizeof record))
        std::sscanf(record, " %d", &info->type);
    if (sub_record(block, "[.BASE_FILE_NAME]", record, sizeof record))
        quoted_text(record, info->base_file, sizeof info->base_file);
    if (sub_record(block, "[.BIM_FILE_NAME]", record, sizeof record))
        quoted_text(record, info->bim_file, sizeof info->bim_file);
    if (sub_record(block, "[.LAST_REV_COORD_SYS]", record, sizeof record))
        std::sscanf(record, " %d", &info->coordinate_system);
    if (sub_record(block, "[.LAST_REV_ORIENT_TO_TRUE_NORTH]", record, sizeof record))
        std::sscanf(record, " %d", &info->true_north);
    if (sub_record(block, "[.LINK_SETTINGS]", record, sizeof record)) {
        int32_t* f = info->link.flags;
        std::sscanf(record, " %d %d %d %d %d %d", &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]);
    }
    free_text_image(block);
}
