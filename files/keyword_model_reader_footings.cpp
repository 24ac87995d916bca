// The footing definitions of a keyword model file ("[FOOTING_DATA]"), in the order the frame
// programs write them: label, nineteen reals, then the nine integers of the record.
#include <cstdio>

#include "files/keyword_model_reader_records.h"
#include "files/keyword_model_reader_stage.h"
#include "files/tagged_text.h"

namespace {

int32_t scan_footing(const char* fields, void* context)
{
    footing_def* f = static_cast<footing_def*>(context);
    const int32_t read = std::sscanf(
        fields, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %d %d %d %d %d %d %d %d %d",
        &f->max_length, &f->min_length, &f->max_width, &f->min_width, &f->max_thickness, &f->min_thickness,
        &f->lw_increment, &f->thick_increment, &f->ped_x, &f->ped_z, &f->ped_height, &f->ecc_x, &f->ecc_z, &f->bl_x,
        &f->bl_z, &f->allowable_bearing, &f->overburden, &f->passive, &f->friction_coeff, &f->option_a, &f->use_bl,
        &f->is_gross, &f->options_b[0], &f->options_b[1], &f->options_b[2], &f->option_c, &f->option_d,
        &f->options_b[3]);
    return read < 0 ? 0 : read;
}

}  // namespace

int32_t read_model_footing_data(const char* text, keyword_stage& stage)
{
    const char* tag = "[FOOTING_DATA]";
    char* cursor = nullptr;
    int32_t count = 0, miscounted = 0;
    char* block = open_counted_section(text, tag, "[END_FOOTING_DATA]", &cursor, &count, &miscounted);
    if (!block)
        return !miscounted;
    count = clamp_to_capacity(tag, count, fnd_definition_capacity);
    stage.has_footings = 1;
    stage.footings.assign(count, footing_def{});
    int32_t ok = 1;
    for (int32_t row = 0; row < count && ok; ++row) {
        footing_def& f = stage.footings[row];
        init_footing(&f);
        record_label_field label{stage.lengths.lengths[10], label_size - 1, f.label};
        ok = read_labelled_fields(&cursor, &label, 1, tag, row + 1, scan_footing, &f);
    }
    free_text_image(block);
    return ok;
}
