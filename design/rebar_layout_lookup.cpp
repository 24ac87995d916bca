#include "design/rebar_layout_lookup.h"

#include <cctype>
#include <cstddef>

std::vector<bm_flex_layout> file_bm_flex_layouts;
std::vector<bm_flex_layer> file_bm_flex_layers;
std::vector<col_flex_layout> file_col_flex_layouts;
std::vector<col_flex_layer> file_col_flex_layers;
std::vector<col_single_bar> file_col_single_bars;
std::vector<shear_layout> file_shear_layouts;
std::vector<shear_region> file_shear_regions;

namespace {

constexpr int32_t name_width = rebar_layout_name_size - 1;

template <typename Layout>
void find_by_name(std::vector<Layout>& list, const char* name, Layout** out)
{
    *out = nullptr;
    if (name == nullptr)
        return;
    for (Layout& layout : list) {
        if (rebar_layout_name_equal(layout.name, name)) {
            *out = &layout;
            return;
        }
    }
}

template <typename Layout>
void find_by_position(std::vector<Layout>& list, int32_t position, Layout** out)
{
    *out = nullptr;
    if (position >= 0 && static_cast<std::size_t>(position) < list.size())
        *out = &list[static_cast<std::size_t>(position)];
}

}  // namespace

int32_t rebar_layout_name_equal(const char* a, const char* b)
{
    for (int32_t i = 0; i < name_width; ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (std::tolower(ca) != std::tolower(cb))
            return 0;
        if (ca == '\0')
            return 1;
    }
    return 1;
}

void clear_file_rebar_layouts()
{
    // swap with empties so the memory goes back, not just the counts
    std::vector<bm_flex_layout>().swap(file_bm_flex_layouts);
    std::vector<bm_flex_layer>().swap(file_bm_flex_layers);
    std::vector<col_flex_layout>().swap(file_col_flex_layouts);
    std::vector<col_flex_layer>().swap(file_col_flex_layers);
    std::vector<col_single_bar>().swap(file_col_single_bars);
    std::vector<shear_layout>().swap(file_shear_layouts);
    std::vector<shear_region>().swap(file_shear_regions);
}

void find_beam_flex_layout(const char* name, bm_flex_layout** out)
{
    find_by_name(db_bm_flex_layouts, name, out);
}

void find_beam_flex_layout_read(const char* name, bm_flex_layout** out)
{
    find_by_name(file_bm_flex_layouts, name, out);
}

void find_col_flex_layout(const char* name, col_flex_layout** out)
{
    find_by_name(db_col_flex_layouts, name, out);
}

void find_col_flex_layout_read(const char* name, col_flex_layout** out)
{
    find_by_name(file_col_flex_layouts, name, out);
}

void find_shear_layout(const char* name, shear_layout** out)
{
    find_by_name(db_shear_layouts, name, out);
}

void find_shear_layout_read(const char* name, shear_layout** out)
{
    find_by_name(file_shear_layouts, name, out);
}

void nth_beam_flex_layout(bm_flex_layout** out, int32_t position)
{
    find_by_position(db_bm_flex_layouts, position, out);
}

void nth_col_flex_layout(col_flex_layout** out, int32_t position)
{
    find_by_position(db_col_flex_layouts, position, out);
}

void nth_shear_layout(shear_layout** out, int32_t position)
{
    find_by_position(db_shear_layouts, position, out);
}
