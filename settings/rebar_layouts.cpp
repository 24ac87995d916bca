#include "settings/rebar_layouts.h"
#include "core/alloc_failure.h"
#include "core/text_fields.h"
#include "platform/windows.h"
#include "settings/settings_values.h"
#include "units/unit_factors.h"

#include <cstdio>
#include <cstring>
#include <new>

std::vector<bm_flex_layout> db_bm_flex_layouts;
std::vector<bm_flex_layer> db_bm_flex_layers;
std::vector<col_flex_layout> db_col_flex_layouts;
std::vector<col_flex_layer> db_col_flex_layers;
std::vector<col_single_bar> db_col_single_bars;
std::vector<shear_layout> db_shear_layouts;
std::vector<shear_region> db_shear_regions;

namespace {

// File sizes of the fixed parts, little-endian, no padding.
constexpr size_t name_bytes = 33;
constexpr size_t bm_layout_bytes = name_bytes + 8 + 4 + 4;
constexpr size_t bm_layer_bytes = 3 * 8 + 3 * 4;
constexpr size_t col_layout_bytes = name_bytes + 8 + 4 + 4 + 4;
constexpr size_t col_layer_bytes = 5 * 8 + 3 * 4;
constexpr size_t single_bar_bytes = 4 + 4 * 8;
constexpr size_t shear_layout_bytes = name_bytes + 8 + 4 + 4 + 4;
constexpr size_t shear_region_bytes = 3 * 8 + 4;
static_assert(bm_layout_bytes == 49 && bm_layer_bytes == 36);
static_assert(col_layout_bytes == 53 && col_layer_bytes == 52 && single_bar_bytes == 36);
static_assert(shear_layout_bytes == 53 && shear_region_bytes == 28);

template <typename T>
int32_t append_row(std::vector<T>& table, const T& row, const char* label)
{
    try {
        table.push_back(row);
    } catch (const std::bad_alloc&) {
        alloc_failure_exit(label);
    }
    return (int32_t)table.size() - 1;
}

// Links a new row at the tail of a layout's chain.
template <typename T>
void link_tail(std::vector<T>& rows, int32_t row, int32_t& first, int32_t& last, int32_t& count)
{
    rows[row].next = -1;
    if (last >= 0)
        rows[last].next = row;
    else
        first = row;
    last = row;
    ++count;
}

// A cursor over the file image; every take fails once the bytes run out.
struct byte_reader {
    const unsigned char* data;
    size_t size;
    size_t at;

    size_t left() const { return size - at; }

    bool take_int(int32_t& value)
    {
        if (left() < 4)
            return false;
        uint32_t bits = 0;
        for (int i = 3; i >= 0; --i)
            bits = (bits << 8) | data[at + i];
        value = (int32_t)bits;
        at += 4;
        return true;
    }
    bool take_real(double& value)
    {
        if (left() < 8)
            return false;
        uint64_t bits = 0;
        for (int i = 7; i >= 0; --i)
            bits = (bits << 8) | data[at + i];
        std::memcpy(&value, &bits, sizeof value);
        at += 8;
        return true;
    }
    bool take_name(char (&name)[rebar_layout_name_size])
    {
        if (left() < name_bytes)
            return false;
        std::memcpy(name, data + at, name_bytes);
        name[name_bytes - 1] = '\0';
        pad_text(name, rebar_layout_name_size - 1);
        at += name_bytes;
        return true;
    }
    // A count of elements of at least element_bytes each that the rest of the file can hold.
    bool take_count(int32_t& count, size_t element_bytes)
    {
        return take_int(count) && count >= 0 && (size_t)count <= left() / element_bytes;
    }
};

double section_dimension(double stored)
{
    return stored / section_dimension_factor;
}

double location(double stored)
{
    return stored > 0.0 ? stored / length_unit_factor : stored;
}

bool valid_bars(int32_t bar_size, int32_t bar_count)
{
    return bar_size >= 0 && bar_count >= 0;
}

bool read_bm_layer(byte_reader& in, bm_flex_layer& layer)
{
    layer = {};
    if (!(in.take_real(layer.distance) && in.take_real(layer.start) && in.take_real(layer.end) &&
          in.take_int(layer.bar_size) && in.take_int(layer.bar_count) && in.take_int(layer.face)))
        return false;
    layer.distance = section_dimension(layer.distance);
    layer.start = location(layer.start);
    layer.end = location(layer.end);
    return valid_bars(layer.bar_size, layer.bar_count);
}

bool read_col_layer(byte_reader& in, col_flex_layer& layer)
{
    layer = {};
    if (!(in.take_real(layer.dimensions[0]) && in.take_real(layer.start) && in.take_real(layer.end) &&
          in.take_real(layer.dimensions[1]) && in.take_real(layer.dimensions[2]) && in.take_int(layer.bar_size) &&
          in.take_int(layer.bar_count) && in.take_int(layer.face)))
        return false;
    for (double& d : layer.dimensions)
        d = section_dimension(d);
    layer.start = location(layer.start);
    layer.end = location(layer.end);
    return valid_bars(layer.bar_size, layer.bar_count);
}

bool read_single_bar(byte_reader& in, col_single_bar& bar)
{
    bar = {};
    if (!(in.take_int(bar.bar_size) && in.take_real(bar.dimensions[0]) && in.take_real(bar.dimensions[1]) &&
          in.take_real(bar.start) && in.take_real(bar.end)))
        return false;
    for (double& d : bar.dimensions)
        d = section_dimension(d);
    bar.start = location(bar.start);
    bar.end = location(bar.end);
    return valid_bars(bar.bar_size, 0);
}

bool read_shear_region(byte_reader& in, shear_region& region)
{
    region = {};
    if (!(in.take_real(region.spacing) && in.take_real(region.start) && in.take_real(region.end) &&
          in.take_int(region.bar_size)))
        return false;
    region.spacing = section_dimension(region.spacing);
    region.start = location(region.start);
    region.end = location(region.end);
    return valid_bars(region.bar_size, 0);
}

// A layout is kept only when it was read whole, with all its layers, bars and regions; reading
// stops at the first one that is not.
bool read_bm_layout(byte_reader& in)
{
    bm_flex_layout layout = {};
    int32_t layers = 0;
    if (!(in.take_name(layout.name) && in.take_real(layout.fy) && in.take_int(layout.rebar_set) &&
          in.take_count(layers, bm_layer_bytes)))
        return false;
    std::vector<bm_flex_layer> rows((size_t)layers);
    for (bm_flex_layer& layer : rows)
        if (!read_bm_layer(in, layer))
            return false;
    layout.fy /= strength_unit_factor;
    const int32_t row = append_bm_flex_layout(layout);
    for (const bm_flex_layer& layer : rows)
        append_bm_flex_layer(row, layer);
    return true;
}

bool read_col_layout(byte_reader& in)
{
    col_flex_layout layout = {};
    int32_t layers = 0, bars = 0;
    if (!(in.take_name(layout.name) && in.take_real(layout.fy) && in.take_int(layout.rebar_set) &&
          in.take_int(layout.arrangement) && in.take_count(layers, col_layer_bytes)))
        return false;
    std::vector<col_flex_layer> layer_rows((size_t)layers);
    for (col_flex_layer& layer : layer_rows)
        if (!read_col_layer(in, layer))
            return false;
    if (!in.take_count(bars, single_bar_bytes))
        return false;
    std::vector<col_single_bar> bar_rows((size_t)bars);
    for (col_single_bar& bar : bar_rows)
        if (!read_single_bar(in, bar))
            return false;
    layout.fy /= strength_unit_factor;
    const int32_t row = append_col_flex_layout(layout);
    for (const col_flex_layer& layer : layer_rows)
        append_col_flex_layer(row, layer);
    for (const col_single_bar& bar : bar_rows)
        append_col_single_bar(row, bar);
    return true;
}

bool read_shear_layout(byte_reader& in)
{
    shear_layout layout = {};
    int32_t regions = 0;
    if (!(in.take_name(layout.name) && in.take_real(layout.fy) && in.take_int(layout.rebar_set) &&
          in.take_int(layout.legs) && in.take_count(regions, shear_region_bytes)))
        return false;
    std::vector<shear_region> rows((size_t)regions);
    for (shear_region& region : rows)
        if (!read_shear_region(in, region))
            return false;
    layout.fy /= strength_unit_factor;
    const int32_t row = append_shear_layout(layout);
    for (const shear_region& region : rows)
        append_shear_region(row, region);
    return true;
}

bool read_list(byte_reader& in, size_t layout_bytes, bool (*read_layout)(byte_reader&))
{
    int32_t count = 0;
    if (!in.take_count(count, layout_bytes))
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (!read_layout(in))
            return false;
    return true;
}

bool read_file_image(const char* path, std::vector<unsigned char>& image)
{
    std::FILE* file = plat_fopen(path, "rb");
    if (!file)
        return false;
    unsigned char block[4096];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        image.insert(image.end(), block, block + got);
    std::fclose(file);
    return true;
}

} // namespace

int32_t append_bm_flex_layout(const bm_flex_layout& layout)
{
    bm_flex_layout row = layout;
    row.first_layer = row.last_layer = -1;
    row.layer_count = 0;
    return append_row(db_bm_flex_layouts, row, "cur_bm_flex_layout_data");
}

int32_t append_bm_flex_layer(int32_t layout, const bm_flex_layer& layer)
{
    bm_flex_layout& owner = db_bm_flex_layouts[layout];
    const int32_t row = append_row(db_bm_flex_layers, layer, "cur_first_layer_term");
    link_tail(db_bm_flex_layers, row, owner.first_layer, owner.last_layer, owner.layer_count);
    return row;
}

int32_t append_col_flex_layout(const col_flex_layout& layout)
{
    col_flex_layout row = layout;
    row.first_layer = row.last_layer = row.first_bar = row.last_bar = -1;
    row.layer_count = row.bar_count = 0;
    return append_row(db_col_flex_layouts, row, "cur_col_flex_layout_data");
}

int32_t append_col_flex_layer(int32_t layout, const col_flex_layer& layer)
{
    col_flex_layout& owner = db_col_flex_layouts[layout];
    const int32_t row = append_row(db_col_flex_layers, layer, "cur_first_layer_term1");
    link_tail(db_col_flex_layers, row, owner.first_layer, owner.last_layer, owner.layer_count);
    return row;
}

int32_t append_col_single_bar(int32_t layout, const col_single_bar& bar)
{
    col_flex_layout& owner = db_col_flex_layouts[layout];
    const int32_t row = append_row(db_col_single_bars, bar, "cur_first_rebar_term");
    link_tail(db_col_single_bars, row, owner.first_bar, owner.last_bar, owner.bar_count);
    return row;
}

int32_t append_shear_layout(const shear_layout& layout)
{
    shear_layout row = layout;
    row.first_region = row.last_region = -1;
    row.region_count = 0;
    return append_row(db_shear_layouts, row, "cur_shear_layout_data");
}

int32_t append_shear_region(int32_t layout, const shear_region& region)
{
    shear_layout& owner = db_shear_layouts[layout];
    const int32_t row = append_row(db_shear_regions, region, "cur_first_layer_term2");
    link_tail(db_shear_regions, row, owner.first_region, owner.last_region, owner.region_count);
    return row;
}

void clear_rebar_layouts()
{
    db_bm_flex_layouts.clear();
    db_bm_flex_layers.clear();
    db_col_flex_layouts.clear();
    db_col_flex_layers.clear();
    db_col_single_bars.clear();
    db_shear_layouts.clear();
    db_shear_regions.clear();
}

int32_t read_rebar_layout_file(const char* path)
{
    std::vector<unsigned char> image;
    if (!read_file_image(path, image))
        return 0;
    byte_reader in = {image.data(), image.size(), 0};
    if (read_list(in, bm_layout_bytes, read_bm_layout) && read_list(in, col_layout_bytes, read_col_layout))
        read_list(in, shear_layout_bytes, read_shear_layout);
    return 1;
}

void load_rebar_layouts()
{
    char path[settings_folder_size + 20];
    std::snprintf(path, sizeof path, "%sREBARLAYOUT.FIL", program_settings.shapespath);
    read_rebar_layout_file(path);
}
