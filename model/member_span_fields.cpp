#include "model/member_span_fields.h"

#include "model/frame_tables.h"
#include "model/table_basics.h"

member_span_record* member_spans = nullptr;

void init_member_span_record(member_span_record* row)
{
    if (!row)
        return;
    zero_memory(row, sizeof *row);
    row->span_count = 1;
    row->user_i_face = -1.0;
    row->user_j_face = -1.0;
    row->slab_refs[0] = row->slab_refs[1] = -1;
}

void alloc_member_spans()
{
    if (member_spans)
        return;
    allocate_table_rows(member_spans, member_rows_allocated, "member_spans");
    for (int32_t i = 0; i < member_rows_allocated; ++i)
        init_member_span_record(&member_spans[i]);
}

int32_t member_span_count(int32_t member)
{
    if (!member_spans || member < 0 || member >= member_rows_allocated)
        return 1;
    return member_spans[member].span_count > 0 ? member_spans[member].span_count : 1;
}

int32_t member_design_type(int32_t member)
{
    if (!aisc_parms || member < 0 || member >= member_count)
        return 0;
    return aisc_parms[member].int_first;
}
