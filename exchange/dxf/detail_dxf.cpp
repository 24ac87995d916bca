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
#include "exchange/dxf/footing_detail_dxf.h"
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

void rectangle(std::FILE* file, const char* layer, double x0, double y0, double x1, double y1, double thickness)
{
    const double xs[] = {x0, x1, x1, x0}, ys[] = {y0, y0, y1, y1};
    write_dxf_polyline(file, layer, 4, 1, thickness, xs, ys);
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
                            const char* caption, Draw draw)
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
    if (output.commit())
        return 1;
    // A write that failed (a full disk, a lost folder) must not pass for an export.
    progress().error("Could not write DXF file", caption);
    return 0;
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
    footing_dxf_settings s;
    s.bars = footing_report_call_of(r, 0);
    s.no_banded_reinforcing = D.options_b[0];
    s.pedestal_px = pedestal.x;
    s.pedestal_pz = pedestal.z;
    s.pedestal_height = pedestal.height;
    draw_footing_dxf(file, r, s, y, x);
    return true;
}

bool write_foundation_dxf(std::FILE* file, int32_t i, double* y, double x)
{
    return draw_pedestal_dxf(file, i, y, x);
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
    return export_detail_sheet(path, static_cast<int32_t>(chosen.size()), w.data(), h.data(), "F", "Plinto DXF Export Error",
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
    return export_detail_sheet(path, fnd_pedestal_count, w.data(), h.data(), "P", "Grundo DXF Export Error",
                               [](std::FILE* file, int32_t k, double* y, double x) {
                                   if (write_foundation_dxf(file, k, y, x))
                                       return true;
                                   progress().error("The pedestal drawing could not be written.",
                                                    "Grundo DXF Export Error");
                                   return false;
                               });
}
