#include "exchange/dxf/detail_dxf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/number_format.h"
#include "core/progress.h"
#include "design/bar_size_table.h"
#include "design/design_all_footings.h"
#include "design/design_cut_flexure.h"
#include "design/punching_records.h"
#include "exchange/dxf/dxf_writer.h"
#include "exchange/dxf/plan_drawing.h"
#include "exchange/dxf_exports.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/section_lookup.h"
#include "sections/shape_props.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

namespace {

double inches_per_length() { return length_unit_factor > 0 ? length_unit_factor : 1.0; }
double inches_per_dimension() { return section_dimension_factor > 0 ? section_dimension_factor : 1.0; }

void rectangle(std::FILE* file, const char* layer, double x0, double y0, double x1, double y1, double thickness)
{
    const double xs[] = {x0, x1, x1, x0}, ys[] = {y0, y0, y1, y1};
    write_dxf_polyline(file, layer, 4, 1, thickness, xs, ys);
}

void text(std::FILE* file, double x, double y, const std::string& value, double height = 3)
{
    write_dxf_text(file, "TITLE", x, y, 0, 0, dxf_text_value(value.c_str()).c_str(), height, 1, 1, 2);
}

std::string bar_name(int32_t bar)
{
    return bar >= 0 && bar < rebar_data_count ? trimmed(rebar_data[bar].name) : std::string();
}

std::string with_unit(double value, const char* unit) { return std::string(format_fixed_number(value, 1)) + " " + unit; }

// Evenly spread lines across a span (inches) between two limits; one bar stands in the middle.
std::vector<double> bar_positions(int32_t n, double first, double last)
{
    std::vector<double> at;
    if (n == 1)
        at.push_back((first + last) / 2);
    for (int32_t i = 0; n > 1 && i < n; ++i)
        at.push_back(first + i * (last - first) / (n - 1));
    return at;
}

// The cells of one sheet, framed and labelled; `draw` draws record k into the file with its top left
// at (x, y).
template <typename Draw>
bool write_detail_sheet(std::FILE* file, int32_t n, const double* w, const double* h, const char* mark, Draw draw)
{
    std::vector<detail_cell_layout> cells(static_cast<size_t>(n));
    lay_out_detail_cells(cells.data(), n, w, h);
    double x = 0, y = 0, mx = 0, my = 0;
    for (int32_t k = 0; k < n; ++k) {
        const detail_cell_layout& c = cells[static_cast<size_t>(k)];
        if (k % 4 == 0) {
            x = 0;
            y -= c.height;
        }
        if (k == 0) {
            mx = 0.25 * c.width;
            my = 0.25 * c.height;
        }
        double drawing_y = y;
        if (!draw(file, k, &drawing_y, x))
            return false;
        const double x0 = x - mx, y0 = y - my;
        rectangle(file, "TITLE", x0, y0, x0 + c.width, y0 + c.height, 2);
        rectangle(file, "TITLE", x0, y0, x0 + 50, y0 + 20, 2);
        char label[24];
        std::snprintf(label, sizeof label, "%s%d", mark, k + 1);
        write_dxf_text(file, "TITLE", x0 + 25, y0 + 10, 0, 0, label, 10, 1, 1, 2);
        x += c.width;
        progress().step();
    }
    return true;
}

// Writes the sheet into a temporary file put in place only once whole.
template <typename Draw>
int32_t export_detail_sheet(const char* path, int32_t n, const double* w, const double* h, const char* mark,
                            Draw draw)
{
    if (n == 0)
        return 0;
    dxf_output output(path);
    if (!output.file())
        return report_open_failure(path) ? 1 : 0;
    progress().begin_stage(n);
    write_dxf_section_start(output.file(), "ENTITIES");
    if (!write_detail_sheet(output.file(), n, w, h, mark, draw))
        return 0;
    write_dxf_section_end(output.file());
    write_dxf_eof(output.file());
    return output.commit() ? 1 : 0;
}

}  // namespace

void write_dxf_dimension(std::FILE* file, double x, double y, double length, double tick, int32_t direction,
                         int32_t side, const char* value)
{
    const bool across = direction == 1;
    const double ex = across ? x + length : x, ey = across ? y : y - length;
    const double t = tick / 2;
    if (across) {
        write_dxf_line(file, "LINES", x, y - t, 0, x, y + t, 0);
        write_dxf_line(file, "LINES", ex, ey - t, 0, ex, ey + t, 0);
    } else {
        write_dxf_line(file, "LINES", x - t, y, 0, x + t, y, 0);
        write_dxf_line(file, "LINES", ex - t, ey, 0, ex + t, ey, 0);
    }
    write_dxf_line(file, "LINES", x, y, 0, ex, ey, 0);
    if (!value || !value[0])
        return;
    const double offset = side == 1 ? 2 : -2;
    const double mx = (x + ex) / 2 + (across ? 0 : offset), my = (y + ey) / 2 + (across ? offset : 0);
    write_dxf_text(file, "TITLE", mx, my, 0, across ? 0 : 90, dxf_text_value(value).c_str(), 3, 1, 1, 3);
}

void lay_out_detail_cells(detail_cell_layout* cells, int32_t n, const double* w, const double* h)
{
    double sheet = 0;
    for (int32_t first = 0; first < n; first += 4) {
        const int32_t last = std::min(first + 4, n);
        double row_width = 0, row_height = 0;
        for (int32_t k = first; k < last; ++k) {
            cells[k].width = w[k] + 80 + 20 + std::max(w[k], 70.0);
            cells[k].height = 2 * h[k] + 120 + 10;
            row_width += cells[k].width;
            row_height = std::max(row_height, cells[k].height);
        }
        for (int32_t k = first; k < last; ++k) {
            cells[k].share = row_width > 0 ? cells[k].width / row_width : 0;
            cells[k].height = std::max(row_height, 0.0) * 2;
        }
        sheet = std::max(sheet, row_width);
    }
    for (int32_t k = 0; k < n; ++k)
        cells[k].width = cells[k].share * sheet * 2;
}

bool write_footing_dxf(std::FILE* file, const footing_solution& r, const footing_drawing_pedestal& pedestal, double* y,
                       double x)
{
    if (r.footing_def_index < 0 || r.footing_def_index >= fnd_footing_def_count)
        return false;
    const footing_def& D = fnd_footing_defs[r.footing_def_index];
    const design_rule_record& rule = slab_design_rule(D.design_rule);
    const double LF = inches_per_length(), DF = inches_per_dimension();
    const double L = r.length * LF, B = r.width * LF, T = r.thickness * DF;
    const double cover = rule.cover_bottom * DF;
    const char* len = units_labels[label_slot_lengths];
    const char* dim = dimension_unit_label;
    // Bottom rebar plan: length across, width down, from the cell's top left.
    const double top = *y;
    rectangle(file, "LINES", x, top - B, x + L, top, 2);
    for (double at : bar_positions(r.bottom_bar_count_x, x + cover, x + L - cover))
        write_dxf_line(file, "REBARS", at, top - cover, 0, at, top - B + cover, 0);
    for (double at : bar_positions(r.bottom_bar_count_z, top - cover, top - B + cover))
        write_dxf_line(file, "REBARS", x + cover, at, 0, x + L - cover, at, 0);
    write_dxf_dimension(file, x, top - B - 5, L, 8, 1, 2, with_unit(r.length, len).c_str());
    write_dxf_dimension(file, x + L + 5, top, B, 8, 2, 2, with_unit(r.width, len).c_str());
    const std::string dims = std::string(dim) + "2";
    char line[160];
    std::snprintf(line, sizeof line, "X Dir. Steel: %s %s (%d %s)", format_spread_number(r.bottom_as_x), dims.c_str(),
                  r.bottom_bar_count_x, bar_name(rule.rebar_ints[4]).c_str());
    text(file, x + L / 2, top - B - 15, line);
    std::snprintf(line, sizeof line, "Z Dir. Steel: %s %s (%d %s)", format_spread_number(r.bottom_as_z), dims.c_str(),
                  r.bottom_bar_count_z, bar_name(rule.rebar_ints[4]).c_str());
    text(file, x + L / 2, top - B - 20, line);
    // Elevation beside the plan: the footing and, centred on it, the pedestal.
    const double ex = x + L + 20 + std::max(L, 70.0) / 2;
    const double px = pedestal.z * DF, ph = pedestal.height * DF;
    const double footing_top = top - ph;
    if (ph > 0 && px > 0)
        rectangle(file, "LINES", ex - px / 2, footing_top, ex + px / 2, top, 2);
    rectangle(file, "LINES", ex - L / 2, footing_top - T, ex + L / 2, footing_top, 2);
    write_dxf_line(file, "REBARS", ex - L / 2 + cover, footing_top - T + cover, 0, ex + L / 2 - cover,
                   footing_top - T + cover, 0);
    write_dxf_dimension(file, ex + L / 2 + 5, footing_top, T, 8, 2, 2, with_unit(r.thickness, dim).c_str());
    const double bottom = std::min(top - B - 25, footing_top - T - 10);
    text(file, x + L / 2, bottom, trimmed(r.label), 5);
    *y = bottom - 10;
    return true;
}

bool write_foundation_dxf(std::FILE* file, int32_t i, double* y, double x)
{
    if (i < 0 || i >= fnd_pedestal_count)
        return false;
    const fnd_pedestal& p = fnd_pedestals[i];
    const design_rule_record& rule = slab_design_rule(p.design_rule);
    int32_t type = -1, family = -1;
    section_props props{};
    get_shape_props(p.shape, &type, &family, &props, 0.0);
    const double depth = props.dimensions[0], width = props.dimensions[1];  // inches
    const double DF = inches_per_dimension();
    const double cover = rule.rebar_value_c * DF;
    const pedestal_design_envelope* e =
        static_cast<size_t>(i) < fnd_pedestal_results.size() ? &fnd_pedestal_results[static_cast<size_t>(i)].envelope
                                                             : nullptr;
    *y += 100;
    const double top = *y - 100;
    if (type == shape_concrete_round) {
        write_dxf_circle(file, "LINES", x + depth / 2, top - depth / 2, 0, 1, depth / 2, 0, 0);
        if (depth / 2 > cover)
            write_dxf_circle(file, "LINES", x + depth / 2, top - depth / 2, 0, 1, depth / 2 - cover, 0, 0);
    } else {
        rectangle(file, "LINES", x, top - depth, x + width, top, 2);
        if (width > 2 * cover && depth > 2 * cover)
            rectangle(file, "LINES", x + cover, top - depth + cover, x + width - cover, top - cover, 2);
    }
    const int32_t bars = e ? e->bar_count : 0;
    // Bars round the tie, a quarter to each side, the first on each side's starting corner.
    const double x0 = x + cover + 1, x1 = x + width - cover - 1, y0 = top - depth + cover + 1, y1 = top - cover - 1;
    const int32_t per_side = bars / 4;
    for (int32_t k = 0; per_side > 0 && k < per_side && x1 > x0 && y1 > y0; ++k) {
        const double f = static_cast<double>(k) / per_side;
        write_dxf_circle(file, "CIRCLES", x0, y0 + f * (y1 - y0), 0, 1, 1, 0, 0);
        write_dxf_circle(file, "CIRCLES", x0 + f * (x1 - x0), y1, 0, 1, 1, 0, 0);
        write_dxf_circle(file, "CIRCLES", x1, y1 - f * (y1 - y0), 0, 1, 1, 0, 0);
        write_dxf_circle(file, "CIRCLES", x1 - f * (x1 - x0), y0, 0, 1, 1, 0, 0);
    }
    char line[160];
    std::snprintf(line, sizeof line, "%d %s", bars, bar_name(rule.rebar_ints[5]).c_str());
    text(file, x + width / 2, top - depth - 10, line);
    if (e && e->tie_spacing > 0) {
        std::snprintf(line, sizeof line, "%s @ %s %s", bar_name(rule.rebar_ints[6]).c_str(),
                      format_fixed_number(e->tie_spacing, 2), dimension_unit_label);
        text(file, x + width / 2, top - depth - 15, line);
    }
    text(file, x + width / 2, top - depth - 25, "Pedestal - " + trimmed(p.shape), 5);
    *y = top - depth - 35;
    return true;
}

int32_t export_footing_details_dxf(const char* path)
{
    std::vector<const footing_solution*> chosen;
    std::vector<char> grouped_done(static_cast<size_t>(std::max(fnd_footing_def_count, 0)), 0);
    for (int32_t k = 0; k < fnd_footing_solution_count; ++k) {
        const footing_solution* r = fnd_footing_solutions[k];
        if (!r || r->designed != 1)
            continue;
        const int32_t def = r->footing_def_index;
        if (def >= 0 && def < fnd_footing_def_count && fnd_footing_defs[def].option_d) {
            if (grouped_done[static_cast<size_t>(def)])
                continue;
            grouped_done[static_cast<size_t>(def)] = 1;
        }
        chosen.push_back(r);
    }
    const double LF = inches_per_length();
    std::vector<double> w, h;
    for (const footing_solution* r : chosen) {
        w.push_back(r->length * LF);
        h.push_back(r->width * LF);
    }
    progress().set_text(progress_line::stage, "Exporting Footing Details...");
    return export_detail_sheet(path, static_cast<int32_t>(chosen.size()), w.data(), h.data(), "F",
                               [&](std::FILE* file, int32_t k, double* y, double x) {
                                   const footing_solution& r = *chosen[static_cast<size_t>(k)];
                                   footing_drawing_pedestal pedestal;
                                   if (r.footing_def_index >= 0 && r.footing_def_index < fnd_footing_def_count) {
                                       const footing_def& D = fnd_footing_defs[r.footing_def_index];
                                       pedestal = {D.ped_x, D.ped_z, D.ped_height};
                                   }
                                   if (write_footing_dxf(file, r, pedestal, y, x))
                                       return true;
                                   progress().error("The footing drawing could not be written.",
                                                    "Plinto DXF Export Error");
                                   return false;
                               });
}

int32_t export_pedestal_details_dxf(const char* path)
{
    std::vector<double> w, h;
    for (int32_t i = 0; i < fnd_pedestal_count; ++i) {
        int32_t type = -1, family = -1;
        section_props props{};
        get_shape_props(fnd_pedestals[i].shape, &type, &family, &props, 0.0);
        w.push_back(props.dimensions[1]);  // inches already
        h.push_back(props.dimensions[0]);
    }
    progress().set_text(progress_line::stage, "Exporting Pedestal Details...");
    return export_detail_sheet(path, fnd_pedestal_count, w.data(), h.data(), "P",
                               [](std::FILE* file, int32_t k, double* y, double x) {
                                   if (write_foundation_dxf(file, k, y, x))
                                       return true;
                                   progress().error("The pedestal drawing could not be written.",
                                                    "Grundo DXF Export Error");
                                   return false;
                               });
}
