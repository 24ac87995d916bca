// The project grid section of a keyword model file.
#include <cstdio>
#include <cstring>

#include "files/keyword_model_reader_records.h"
#include "files/keyword_model_reader_stage.h"
#include "files/tagged_text.h"

namespace {

int32_t scan_grid_line(const char* fields, void* context)
{
    auto* line = static_cast<staged_grid_line*>(context);
    int32_t read = std::sscanf(fields, " %lf %lf", &line->location, &line->increment);
    return read < 0 ? 0 : read;
}

// One direction's lines; 0 when a record could not be read (logged).
int32_t read_grid_lines(const char* block, const char* tag, const char* end_tag, int32_t label_width,
                        std::vector<staged_grid_line>& lines, int32_t* present)
{
    char* cursor = nullptr;
    int32_t count = 0, miscounted = 0;
    char* section = open_counted_section(block, tag, end_tag, &cursor, &count, &miscounted);
    *present = section != nullptr;
    if (!section)
        return !miscounted;
    count = clamp_to_capacity(tag, count, grid_line_capacity);
    lines.assign(count, staged_grid_line{});
    int32_t ok = 1;
    for (int32_t row = 0; row < count && ok; ++row) {
        staged_grid_line& line = lines[row];
        std::memset(line.label, ' ', label_size - 1);
        record_label_field label{label_width, label_size - 1, line.label};
        ok = read_labelled_fields(&cursor, &label, 1, tag, row + 1, scan_grid_line, &line);
    }
    free_text_image(section);
    return ok;
}

}  // namespace

int32_t read_model_project_grid_data(const char* text, keyword_stage& stage)
{
    char* block = nullptr;
    if (!extract_tagged_block("[PROJECT_GRID_DATA]", "[END_PROJECT_GRID_DATA]", text, &block)) {
        if (text && std::strstr(text, "[PROJECT_GRID_DATA]")) {
            log_missing_end_tag("[END_PROJECT_GRID_DATA]");
            return 0;
        }
        return 1;
    }
    stage.has_grids = 1;
    const int32_t width = stage.lengths.lengths[0];
    int32_t present = 0;
    int32_t ok = read_grid_lines(block, "[.HORIZ_GRID]", "[.END_HORIZ_GRID]", width, stage.h_grid, &present);
    // The vertical lines follow the horizontal ones: without those they are not sought.
    if (ok && present)
        ok = read_grid_lines(block, "[.VERT_GRID]", "[.END_VERT_GRID]", width, stage.v_grid, &present);
    free_text_image(block);
    return ok;
}
