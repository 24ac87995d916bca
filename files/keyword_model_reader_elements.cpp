// The element sections of a keyword model file: rigid diaphragms, plates and solids.
#include <cstdio>

#include "core/product_variant.h"
#include "files/keyword_model_reader_records.h"
#include "files/keyword_model_reader_stage.h"
#include "files/tagged_text.h"

namespace {

int32_t scan_plate(const char* fields, void* context)
{
    plate_record* p = static_cast<plate_record*>(context);
    int32_t state = static_cast<int32_t>(p->selection_mask);
    double* v = p->optional_values;
    int32_t read = std::sscanf(
        fields, " %d %d %d %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %d %d %d %d %d %d %d %d %d %d", &p->plate_flags,
        &p->corners[0], &p->corners[1], &p->corners[2], &p->corners[3], &p->material_type, &p->material,
        &p->thickness, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &state, &p->ints_after_flags[0], &p->plane_stress,
        &p->ints_minus_one[0], &p->ints_minus_one[1], &p->corner_releases[0], &p->corner_releases[1],
        &p->corner_releases[2], &p->corner_releases[3], &p->ints_after_flags[1]);
    p->selection_mask = static_cast<uint32_t>(state);
    return read < 0 ? 0 : read;
}

int32_t scan_solid(const char* fields, void* context)
{
    solid_record* s = static_cast<solid_record*>(context);
    int32_t state = static_cast<int32_t>(s->selection_mask);
    int32_t* c = s->corners;
    int32_t read = std::sscanf(fields, " %d %d %d %d %d %d %d %d %d %d %d %d", &s->solid_flags, &c[0], &c[1], &c[2],
                               &c[3], &c[4], &c[5], &c[6], &c[7], &s->material_type, &s->material, &state);
    s->selection_mask = static_cast<uint32_t>(state);
    return read < 0 ? 0 : read;
}

}  // namespace

int32_t read_model_diaphragms(const char* text, keyword_stage& stage)
{
    const char* tag = "[DIAPHRAGMS]";
    char* cursor = nullptr;
    int32_t count = 0, miscounted = 0;
    char* block = open_counted_section(text, tag, "[END_DIAPHRAGMS]", &cursor, &count, &miscounted);
    if (!block)
        return !miscounted;
    count = clamp_to_capacity(tag, count, rigid_diaphragm_capacity);
    stage.has_diaphragms = 1;
    stage.diaphragms.assign(count, keyword_stage::diaphragm{0, 0, 0, 0});
    char record[256];
    for (int32_t row = 0; row < count; ++row) {
        keyword_stage::diaphragm& d = stage.diaphragms[row];
        cursor = copy_record(cursor, record, sizeof record);
        std::sscanf(record, " %d %d %d %d %lf", &d.joint, &d.plane, &d.kind, &d.active, &stage.diaphragm_value);
    }
    free_text_image(block);
    if (product_variant == 1)
        stage.diaphragms.clear();
    return 1;
}

int32_t read_model_plates(const char* text, keyword_stage& stage)
{
    const char* tag = "[PLATES]";
    char* cursor = nullptr;
    int32_t count = 0, miscounted = 0;
    char* block = open_counted_section(text, tag, "[END_PLATES]", &cursor, &count, &miscounted);
    if (!block)
        return !miscounted;
    count = clamp_to_capacity(tag, count, plate_capacity);
    stage.has_plates = 1;
    stage.plates.assign(count, plate_record{});
    int32_t ok = 1;
    for (int32_t row = 0; row < count && ok; ++row) {
        plate_record& p = stage.plates[row];
        init_plate(&p);
        record_label_field label{stage.lengths.lengths[9], label_size - 1, p.label};
        ok = read_labelled_fields(&cursor, &label, 1, tag, row + 1, scan_plate, &p);
        if (ok && product_variant == 1)
            p.ints_after_flags[0] = p.ints_minus_one[0] = p.ints_minus_one[1] = 0;
        else if (ok && product_variant != 0)
            p.ints_after_flags[0] = 0;
    }
    free_text_image(block);
    return ok;
}

int32_t read_model_solids(const char* text, keyword_stage& stage)
{
    const char* tag = "[SOLIDS]";
    char* cursor = nullptr;
    int32_t count = 0, miscounted = 0;
    char* block = open_counted_section(text, tag, "[END_SOLIDS]", &cursor, &count, &miscounted);
    if (!block)
        return !miscounted;
    count = clamp_to_capacity(tag, count, solid_capacity);
    stage.has_solids = 1;
    stage.solids.assign(count, solid_record{});
    int32_t ok = 1;
    for (int32_t row = 0; row < count && ok; ++row) {
        solid_record& s = stage.solids[row];
        init_solid(&s);
        record_label_field label{stage.lengths.lengths[17], label_size - 1, s.label};
        ok = read_labelled_fields(&cursor, &label, 1, tag, row + 1, scan_solid, &s);
    }
    free_text_image(block);
    return ok;
}
