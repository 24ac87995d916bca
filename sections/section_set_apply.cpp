#include "sections/section_set_apply.h"

#include <cstring>

#include "model/frame_tables.h"
#include "model/material_tables.h"

namespace {

const section_set_record* set_of(int32_t set, int32_t material_type)
{
    section_set_record* table = nullptr;
    int32_t count = 0;
    switch (material_type) {
    case material_general: table = GEN_section_set_data; count = GEN_section_set_count; break;
    case material_hot_rolled: table = HR_section_set_data; count = HR_section_set_count; break;
    case material_cold_formed: table = CF_section_set_data; count = CF_section_set_count; break;
    case material_wood: table = NDS_section_set_data; count = NDS_section_set_count; break;
    case material_concrete: table = CONC_section_set_data; count = CONC_section_set_count; break;
    case material_aluminum: table = AL_section_set_data; count = AL_section_set_count; break;
    default: return nullptr;
    }
    return table && set >= 0 && set < count ? &table[set] : nullptr;
}

}  // namespace

void apply_section_set_to_member(int32_t set, int32_t material_type, int32_t member_row)
{
    const section_set_record* source = set_of(set, material_type);
    if (!source || !bm_data || member_row < 0 || member_row >= member_count)
        return;
    member_record& member = bm_data[member_row];
    member.section_set = set;
    member.material_type = material_type;
    std::memcpy(member.shape, source->shape, label_size);
    std::memcpy(member.design_list, source->design_list, label_size);
    std::memcpy(member.fourth_text, source->fourth_text, label_size);
}
