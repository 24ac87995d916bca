// The geometry sections of a keyword model file: joints, supports and members.
#include <cstdio>
#include <cstring>

#include "core/product_variant.h"
#include "files/keyword_model_reader_records.h"
#include "files/keyword_model_reader_stage.h"
#include "files/read_log.h"
#include "files/record_count_check.h"
#include "files/tagged_text.h"

namespace {

constexpr int32_t stored_label = label_size - 1;

int32_t width_of(const keyword_stage& stage, int32_t slot)
{
    return stage.lengths.lengths[slot - 1];
}

int32_t scan_joint(const char* fields, void* context)
{
    auto* joint = static_cast<joint_record*>(context);
    int32_t codes[6] = {static_cast<int32_t>(joint->selection_mask), joint->diaphragm_state, joint->companion_mark,
                        joint->slab_polygon, joint->int_56, joint->int_48};
    int32_t read = std::sscanf(fields, " %lf %lf %lf %lf %d %d %d %d %d %d", &joint->x, &joint->y, &joint->z,
                               &joint->temperature, &codes[0], &codes[1], &codes[2], &codes[3], &codes[4], &codes[5]);
    joint->selection_mask = static_cast<uint32_t>(codes[0]);
    joint->diaphragm_state = codes[1];
    joint->companion_mark = codes[2];
    joint->slab_polygon = codes[3];  // the link identifier of an exchange joint
    joint->int_56 = codes[4];
    joint->int_48 = codes[5];
    return read < 0 ? 0 : read;
}

struct member_row {
    member_record* member;
};

int32_t scan_member_main(const char* fields, void* context)
{
    member_record* m = static_cast<member_row*>(context)->member;
    int32_t read = std::sscanf(fields, " %d %d %d %lf %d %d %d %d %d %d %lf %lf %d %d %d %d %d %d %d", &m->i_joint,
                               &m->j_joint, &m->k_joint, &m->rotate, &m->section_set, &m->tc_only, &m->design_rule,
                               &m->material_type, &m->material, &m->end_releases, &m->i_offset, &m->j_offset,
                               &m->physical, &m->tom, reinterpret_cast<int32_t*>(&m->member_flags),
                               &m->ints_after_tom[0], &m->seismic_rule, &m->start_connection, &m->end_connection);
    return read < 0 ? 0 : read;
}

int32_t scan_member_supplementary(const char* fields, void* context)
{
    member_record* m = static_cast<member_row*>(context)->member;
    int32_t state = static_cast<int32_t>(m->selection_mask);
    int32_t read = std::sscanf(fields, " %d %d %d %d %d %d %d", &m->int_after_byte, &m->companion_link,
                               &m->ints_after_j_joint[0], &m->ints_after_j_joint[1], &m->int_before_label, &state,
                               &m->int_before_source_tag);
    m->selection_mask = static_cast<uint32_t>(state);
    return read < 0 ? 0 : read;
}

}  // namespace

int32_t read_model_nodes(const char* text, keyword_stage& stage)
{
    const char* tag = "[NODES]";
    char* cursor = nullptr;
    int32_t count = 0, miscounted = 0;
    char* block = open_counted_section(text, tag, "[END_NODES]", &cursor, &count, &miscounted);
    if (!block)
        return !miscounted;
    count = clamp_to_capacity(tag, count, joint_capacity);
    stage.has_joints = 1;
    stage.joints.assign(count, joint_record{});
    stage.joint_labels.assign(count, staged_label{});
    int32_t ok = 1;
    for (int32_t row = 0; row < count && ok; ++row) {
        joint_record& joint = stage.joints[row];
        init_node(&joint);
        record_label_field label{width_of(stage, 8), stored_label, stage.joint_labels[row].text};
        ok = read_labelled_fields(&cursor, &label, 1, tag, row + 1, scan_joint, &joint);
        if (!ok)
            break;
        if (product_variant == 1) {
            joint.companion_mark = 0;
            joint.z = 0.0;
        } else if (product_variant != 0 && !(product_variant == 2 && joint.companion_mark <= 6)) {
            joint.companion_mark = 0;
        }
    }
    free_text_image(block);
    return ok;
}

int32_t read_model_boundary_conditions(const char* text, keyword_stage& stage)
{
    const char* tag = "[BOUNDARY_CONDITIONS]";
    char* cursor = nullptr;
    int32_t count = 0, miscounted = 0;
    char* block = open_counted_section(text, tag, "[END_BOUNDARY_CONDITIONS]", &cursor, &count, &miscounted);
    if (!block)
        return !miscounted;
    count = clamp_to_capacity(tag, count, joint_capacity);
    stage.has_boundaries = 1;
    stage.boundaries.assign(count, boundary_record{});
    int32_t ok = 1;
    char record[1024];
    for (int32_t row = 0; row < count; ++row) {
        boundary_record& b = stage.boundaries[row];
        init_boundary_record(&b);
        cursor = copy_record(cursor, record, sizeof record);
        int32_t read = std::sscanf(record, " %d %d %d %d %d %d %d %d %lf %lf %lf %lf %lf %lf %d %d", &b.joint,
                                   &b.codes[0], &b.codes[1], &b.codes[2], &b.codes[3], &b.codes[4], &b.codes[5],
                                   &b.footing, &b.springs[0], &b.springs[1], &b.springs[2], &b.springs[3],
                                   &b.springs[4], &b.springs[5], &b.ints_after_springs[0], &b.ints_after_springs[1]);
        if (read < 1) {
            log_record_error(tag, row + 1, "The record holds no joint number.");
            ok = 0;
            break;
        }
        if (product_variant == 1)
            b.codes[2] = b.codes[3] = b.codes[4] = boundary_fixed;
    }
    free_text_image(block);
    return ok;
}

int32_t read_model_members(const char* text, keyword_stage& stage)
{
    const char* main_tag = "[.MEMBERS_MAIN_DATA]";
    char* cursor = nullptr;
    int32_t count = 0;
    char* members = nullptr;
    if (!extract_tagged_block("[MEMBERS]", "[END_MEMBERS]", text, &members)) {
        if (std::strstr(text, "[MEMBERS]")) {
            log_missing_end_tag("[END_MEMBERS]");
            return 0;
        }
        return 1;
    }
    int32_t miscounted = 0;
    char* block = open_counted_section(members, main_tag, "[.END_MEMBERS_MAIN_DATA]", &cursor, &count, &miscounted);
    if (!block) {
        free_text_image(members);
        return !miscounted;
    }
    count = clamp_to_capacity(main_tag, count, member_capacity);
    stage.has_members = 1;
    stage.members.assign(count, member_record{});
    stage.parms.assign(count, aisc_parms_record{});
    int32_t ok = 1;
    for (int32_t row = 0; row < count && ok; ++row) {
        member_record& m = stage.members[row];
        init_bm_data(&m);
        init_aisc_parms(&stage.parms[row]);
        record_label_field labels[3] = {{width_of(stage, 9), stored_label, m.label},
                                       {width_of(stage, 5), stored_label, m.design_list},
                                       {width_of(stage, 5), stored_label, m.shape}};
        member_row context{&m};
        ok = read_labelled_fields(&cursor, labels, 3, main_tag, row + 1, scan_member_main, &context);
        if (ok && product_variant == 1)
            m.k_joint = 0;
    }
    free_text_image(block);

    ok = ok && read_member_design_parameters(members, stage);

    const char* supplementary_tag = "[.MEMBERS_SUPPLEMENTARY_DATA]";
    int32_t extra = 0;
    block = ok ? open_counted_section(members, supplementary_tag, "[.END_MEMBERS_SUPPLEMENTARY_DATA]", &cursor, &extra,
                                    &miscounted)
               : nullptr;
    if (block) {
        extra = clamp_to_capacity(supplementary_tag, extra, member_capacity);
        if (extra > count)
            extra = count;  // rows the main data did not create have nothing to complete
        char label[label_size];
        char record[1024];
        for (int32_t row = 0; row < extra && ok; ++row) {
            member_record& m = stage.members[row];
            record_label_field wanted{width_of(stage, 9), stored_label, label};
            member_row context{&m};
            char* start = cursor;
            ok = read_labelled_fields(&cursor, &wanted, 1, supplementary_tag, row + 1, scan_member_supplementary,
                                      &context);
            if (ok) {
                copy_record(start, record, sizeof record);
                read_source_key(record, m);
            }
            if (ok && product_variant == 1) {
                m.companion_link = 0;
                m.ints_after_j_joint[0] = -1;
            }
        }
        free_text_image(block);
    }
    ok = ok && !miscounted && read_member_detailing(members, stage);
    if (ok && product_variant != 0)
        for (member_record& m : stage.members)
            m.companion_link = 0;
    free_text_image(members);
    return ok && !miscounted;
}
