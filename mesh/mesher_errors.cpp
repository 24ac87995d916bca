#include "mesh/mesher_errors.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/error_state.h"
#include "core/number_format.h"
#include "core/warning_log.h"
#include "model/fnd_tables.h"
#include "model/wall_tables.h"
#include "units/unit_factors.h"
#include "walls/wall_panel_order.h"

namespace {

bool in_range(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

std::string trimmed(const char* label)
{
    std::string text(label, strnlen(label, label_size));
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Label of the slab (variant 3) or wall panel that the mesher numbered `polygon`.
std::string polygon_name(int32_t variant, int32_t polygon)
{
    if (variant == 3)
        return polygon >= 0 && polygon < fnd_slab_count ? trimmed(fnd_slabs[polygon].label) : "";
    const int32_t row = nth_wall_panel_on_floor(polygon);
    return row >= 0 ? trimmed(wallPanel[row].label) : "";
}

// The input point's position in the current length unit, each coordinate as a spreadsheet cell
// shows it.
void point_texts(const quadmesher_input* geometry, int32_t point, std::string text[3])
{
    double xyz[3] = {0.0, 0.0, 0.0};
    if (geometry && geometry->points && point >= 0 && point < geometry->point_count) {
        const quadmesher_point& p = geometry->points[point];
        xyz[0] = p.x;
        xyz[1] = p.y;
        xyz[2] = p.z;
    }
    for (int32_t i = 0; i < 3; ++i)
        text[i] = format_spread_number(xyz[i] / units_factors[0]);
}

void warn(const char* format, const std::string& a, const std::string& b = "", const std::string& c = "",
          const std::string& d = "")
{
    char text[1024];
    std::snprintf(text, sizeof text, format, a.c_str(), b.c_str(), c.c_str(), d.c_str());
    text[255] = '\0';
    add_warning_message(text);
}

void warn_plain(const char* text) { add_warning_message(text); }

}  // namespace

void mesher_report_error(int32_t variant, int32_t result, const quadmesher_input* geometry,
                         const quadmesher_error* error)
{
    const quadmesher_error none{};
    const quadmesher_error& e = error ? *error : none;
    const bool slabs = variant == 3;
    std::string at[3];

    if (result == -10) {
        error_id = 2244;
        return;
    }
    if (result == -10005) {
        error_id = 2278;
        return;
    }
    if (result == -11) {
        warn_plain("Mesher: The point data is missing");
        error_id = 2244;
    }
    if (in_range(result, -14, -12)) {
        point_texts(geometry, e.point_value_1, at);
        warn("Mesher: Please check point at location (%s, %s, %s)", at[0], at[1], at[2]);
        error_id = 2244;
    }
    if (in_range(result, -24, -20)) {
        warn_plain("Mesher: The edge data is incorrect");
        error_id = 2246;
    }
    const std::string name = polygon_name(variant, e.polygon_value_1);
    if (in_range(result, -31, -30))
        error_id = 2248;
    if (result == -32) {
        warn(slabs ? "Mesher: Normal vector is 0 for slab %s" : "Mesher: Normal vector is 0 for wallpanel %s", name);
        error_id = 2248;
    }
    if (result == -33) {
        warn("Mesher: There is no edge in wallpanel %s", name);
        error_id = 2248;
    }
    if (in_range(result, -36, -34)) {
        warn(slabs ? "Mesher: Invalid edge is detected in slab %s" : "Mesher: Invalid edge is detected in wallpanel %s",
             name);
        error_id = 2248;
    }
    if (in_range(result, -39, -37)) {
        point_texts(geometry, e.polygon_value_5, at);
        warn(slabs ? "Mesher: Point (%s, %s, %s) on slab %s is incorrect"
                   : "Mesher: Point (%s, %s, %s) on wallpanel %s is incorrect",
             at[0], at[1], at[2], name);
        error_id = 2248;
    }
    if (in_range(result, -45, -40) || result == -48 || result == -50) {
        warn(slabs ? "Mesher: Boundary of slab %s is incorrect (self-intersecting, hanging, or not closing)"
                   : "Mesher: Boundary of Wallpanel %s is incorrect (self-intersecting, hanging, or not closing)",
             name);
        error_id = 2248;
    }
    if (in_range(result, -47, -46)) {
        point_texts(geometry, e.polygon_value_5, at);
        warn("Mesher: Detect Hanging Point at location (%s, %s, %s)", at[0], at[1], at[2]);
        error_id = 2248;
    }
    if (in_range(result, -87, -81)) {
        warn(slabs ? "Mesher: abnormal intersection detected between slabs %s and %s"
                   : "Mesher: abnormal intersection detected between wall panels %s and %s",
             name, polygon_name(variant, e.polygon_value_2));
        error_id = 2248;
    }
    if (result == -100) {
        warn_plain("Mesher: Total polygon number needs to be larger than 0");
        error_id = 2248;
    }
    if (error_id == 0)
        error_id = 2250;
}
