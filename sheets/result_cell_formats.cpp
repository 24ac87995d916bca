#include "sheets/result_cell_formats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "connections/seismic_checks.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "model/frame_tables.h"
#include "sheets/browser_rows.h"

void format_unity_check(double value, char* out, int32_t size)
{
    char text[32];
    std::snprintf(text, sizeof text, "%5.3f", std::min(value, 9.999));
    const char* start = text[0] == '0' ? text + 1 : text;
    std::snprintf(out, static_cast<size_t>(size), "%s", start);
}

namespace {

struct note_entry {
    int32_t code;
    const char* text;
};

const note_entry steel_notes[] = {
    {91, "  - Steel code check not calculated -                         "},
    {92, "  - Web is slender per Table B5.1, handle as a plate girder - "},
    {93, "  - Compressive stress fa exceeds F'e (Euler buckling) -      "},
    {94, "  - Tube depth>6*width (Sec F3-1). Width=bf-3*tw , Sec B5-1 - "},
    {95, "  - Tee or Channel fails on Table A-B5.1 (Appendix B) -       "},
    {96, "  - KL/r > 200 for compression member (LRFD) -                "},
    {97, "  - Pipe diameter/thickness ratio > 13,000/Fy (App. B) -      "},
    {98, "  - Tension member with L/r ratio > 300 (Sect. B7) -          "},
    {99, "  - Can't do single angle code check, eccentricity unknown -  "},
    {100, "  - Slender tube, currently don't do LRFD App. B5-3b calcs -  "},
    {101, "  - Taper Flange area is not constant per App. A-F7-1(b) -    "},
    {102, "  - Taper rate exceeds gamma limit per App. A-F7-1(c) -       "},
    {103, "  - Flanges not equal, currently don't do LRFD App.F1 calcs - "},
    {104, "  - Taper Comp. flange < Tension flange, per App. A-F7-1(b) - "},
    {105, "  - Tension member with L/r ratio > 300 (CAN Sect. 10) -      "},
    {106, "  - KL/r > 200 for compression member (CAN Sect. 10) -       "},
    {107, "  - Can't do code check for slender compression member. -    "},
    {108, "  - Can't do code check for slender web flexural member -    "},
    {109, " - Currently can't do code checks for slender flange member -"},
    {110, "  - Can't do code check for single angles in compression. -  "},
    {111, " - Can't do code check for Tube with slender web  -          "},
    {112, " - Can't do code check for Non Compact/Slender Channel -     "},
    {113, " - Pipe diameter/thickness ratio > 0.45*E/Fy -               "},
    {114, " - KL/r > 200 for compression member -                       "},
    {115, " - L/r > 300 for tension member -                            "},
    {116, " - Tapered Member Design not done for AISC13 -               "},
    {117, " - Chapter H - Iyc/Iy provision not satisfied -              "},
    {119, " - Rho >= 1.0 (Eqn 6.29), No code check calculated - "},
    {120, " - Rho >= 1.0 (Eqn 5.22), No code check calculated - "},
};

const note_entry wood_notes[] = {
    {91, "  - Wood code check not calculated -                          "},
    {92, "  - RB value is greater than 50. -                            "},
    {93, "  - le/d is greater than 50. -                                "},
    {94, "  - fc is greater than FcE1 -                                 "},
    {95, "  - fc is greater than FcE2 -                                 "},
    {96, "  - fb1 is greater than FbE -                                 "},
    {97, "  - Structural Composite Lumber only checked for NDS 2001     "},
    {98, "  - Glulam Members only checked for NDS 2001                  "},
};

const note_entry cold_formed_notes[] = {
    {91, "  - AISI code check not calculated -                          "},
    {92, "  - Can't do code check, stiffener D/w > 0.8 (Sect. B4.2)     "},
    {93, "  - Stiffener angle gamma is < 40 or > 140 (Sect. B4.2)       "},
    {94, "  - Can't do code check, flange w/t > limit (Sect. B1.1)      "},
    {95, "  - Can't do code check, web h/t > 200 (Sect. B1.2)           "},
    {96, "  - Euler Buckling Exceeded (Sect C5.2)                       "},
};

const note_entry aluminum_notes[] = {
    {91, " - Aluminum code check not calculated -                        "},
    {97, " - This load combination was not selected for aluminum design -"},
};

template <size_t N>
const char* find_note(const note_entry (&notes)[N], int32_t code)
{
    for (const note_entry& note : notes)
        if (note.code == code)
            return note.text;
    return nullptr;
}

// The P-Delta notes name the code family of the steel code in force.
const char* p_delta_note(int32_t code, int32_t steel_code)
{
    if (code == 900) {
        if (steel_code == 303 || steel_code == 304)
            return " - P-Delta analysis required for all AISC 360-05 Load Combinations - ";
        if (steel_code == 403 || steel_code == 404)
            return " - P-Delta analysis required for all AISC 360-10 Load Combinations - ";
        return "  - P-Delta analysis required for all LRFD combinations -     ";
    }
    if (code == 910) {
        if (steel_code == 71)
            return "  - P-Delta analysis required for all CSA S16-01 combinations - ";
        if (steel_code == 72)
            return "  - P-Delta analysis required for all CSA S16-05 combinations - ";
        return "  - P-Delta analysis required for all CAN/CSA S16.1-94 combinations - ";
    }
    return nullptr;
}

} // namespace

const char* code_check_note(check_family family, int32_t code, int32_t steel_code)
{
    switch (family) {
    case check_steel:
        if (const char* note = p_delta_note(code, steel_code))
            return note;
        return find_note(steel_notes, code);
    case check_wood: return find_note(wood_notes, code);
    case check_cold_formed: return find_note(cold_formed_notes, code);
    case check_aluminum: return find_note(aluminum_notes, code);
    }
    return nullptr;
}

int32_t format_code_check(check_family family, double value, int32_t steel_code, result_cell* cells, int32_t column,
                          int32_t columns)
{
    if (value > 89.0) {
        const double whole = std::floor(value);
        const char* note = whole == value ? code_check_note(family, static_cast<int32_t>(whole), steel_code) : nullptr;
        if (note)
            return write_check_note(cells, column, columns, note);
    }
    char text[32];
    format_unity_check(value, text, sizeof text);
    set_cell_text(cells[column], text);
    return 1;
}

void governing_equation_name(int32_t equation, char* out, int32_t size)
{
    static const char names[] = "H1-1$H1-2$H1-3$H2-1$AppB$AF12$AF13$AF14";
    if (equation < 1 || equation > 8) {
        std::snprintf(out, static_cast<size_t>(size), "%s", "");
        return;
    }
    std::snprintf(out, static_cast<size_t>(size), "%.4s", names + 5 * (equation - 1));
}

double two_d_bending_value(int32_t member, double zz, double yy)
{
    if (product_variant != 1 || member < 0 || member >= member_count || !bm_data)
        return zz;
    const double angle = bm_data[member].rotate;
    return angle == 90.0 || angle == 270.0 ? yy : zz;
}

bool overstrength_governs(int32_t member, double ordinary, double overstrength)
{
    return seismic_member_checks_apply(member) != 0 && overstrength - ordinary >= 1e-6;
}

void format_combination_source(int32_t combination, int32_t source, char* out, int32_t size)
{
    const char* mark = "";
    if (source == 0 && product_variant != 0)
        mark = "(FL)";
    else if (source == 2 && product_variant != 2)
        mark = "(3D)";
    std::snprintf(out, static_cast<size_t>(size), "%d%s", combination, mark);
}

bool item_label_shown(const result_grid_def& def, int32_t row)
{
    if (results_listed_by_item != 1)
        return true;
    return row >= 0 && static_cast<size_t>(row) < def.row_group_start.size() &&
           def.row_group_start[static_cast<size_t>(row)] != 0;
}

int32_t write_check_note(result_cell* cells, int32_t column, int32_t columns, const char* note)
{
    set_cell_text(cells[column], note);
    cells[column].label_flag = 1;
    for (int32_t c = column + 1; c < columns; ++c)
        cells[c].text[0] = '\0';
    return 0;
}

double member_station_location(double clear_length, int32_t stations, int32_t station)
{
    // A single station has no spacing to divide by.
    if (stations < 2)
        return 0.0;
    return clear_length / (stations - 1) * (station - 1);
}

void format_reaction_value(double value, char* out, int32_t size)
{
    if (value == locked_reaction_value)
        std::snprintf(out, static_cast<size_t>(size), "LOCKED");
    else if (value == not_calculated_value)
        std::snprintf(out, static_cast<size_t>(size), "NC");
    else
        std::snprintf(out, static_cast<size_t>(size), "%s", format_browse_number(value));
}
