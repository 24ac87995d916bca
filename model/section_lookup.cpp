#include "model/section_lookup.h"

#include "core/error_state.h"
#include "model/floor_tables.h"
#include "model/frame_tables.h"

namespace {

constexpr int32_t missing_material_error = 1188;

void set_outputs(int32_t* type, int32_t* index, int32_t* shape, section_props* section,
                 int32_t type_value, int32_t index_value)
{
    if (type)
        *type = type_value;
    if (index)
        *index = index_value;
    if (shape)
        *shape = 0;
    if (section)
        *section = section_props{};
}

template <typename Material>
bool density_of(const Material* table, int32_t count, int32_t index, double& density)
{
    if (!table || index < 0 || index >= count)
        return false;
    density = table[index].weight_density;
    return true;
}

}  // namespace

void get_member_section(const floor_plan* floor, int32_t member, int32_t* material_type,
                        int32_t* material_index, int32_t* shape_code, section_props* section)
{
    set_outputs(material_type, material_index, shape_code, section, 0, 0);
    if (floor) {
        if (member >= 0 && member < floor->beam_count)
            set_outputs(material_type, material_index, shape_code, section,
                        floor->beams[member].material_type, floor->beams[member].material_index);
        return;
    }
    if (bm_data && member >= 0 && member < member_count)
        set_outputs(material_type, material_index, shape_code, section,
                    bm_data[member].material_type, bm_data[member].material);
}

void get_column_section(const floor_plan* floor, int32_t column, int32_t* material_type,
                        int32_t* material_index, int32_t* shape_code, section_props* section)
{
    if (!floor)
        return;
    set_outputs(material_type, material_index, shape_code, section, 0, 0);
    if (column >= 0 && column < floor->column_count)
        set_outputs(material_type, material_index, shape_code, section,
                    floor->columns[column].material_type, floor->columns[column].material_index);
}

int32_t get_material_props(const floor_plan*, int32_t, int32_t index, int32_t type,
                           material_props* props)
{
    material_props found{};
    bool exists = false;
    double& density = found.unit_weight;
    switch (type) {
    case material_general: exists = density_of(mat_gen_data, mat_gen_count, index, density); break;
    case material_hot_rolled:
        exists = density_of(mat_hrstl_data, mat_hrstl_count, index, density);
        break;
    case material_cold_formed:
        exists = density_of(mat_cfstl_data, mat_cfstl_count, index, density);
        break;
    case material_wood: exists = density_of(mat_nds_data, mat_nds_count, index, density); break;
    case material_masonry:
        exists = density_of(mat_masonry_data, mat_masonry_count, index, density);
        break;
    case material_concrete:
        exists = density_of(mat_conc_data, mat_conc_count, index, density);
        break;
    case material_aluminum:
        exists = density_of(mat_alum_data, mat_alum_count, index, density);
        break;
    // Steel joists and wood products have no table: their record stays zero.
    case material_steel_joist:
    case material_wood_products: exists = true; break;
    default: break;
    }
    if (!exists)
        error_id = missing_material_error;
    if (props)
        *props = found;
    return exists ? 1 : 0;
}
