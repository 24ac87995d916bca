// The values of a designed footing that its report shows but the design leaves to be settled:
// bar counts recounted over the footing's own spacing limit, the one-way strengths of the code
// that depends on the placed steel, the design moment strengths of the placed bottom bars and
// the governing service and strength values. The design runs them once at its end; the report
// runs them again only to get the same values, so tables and results files never depend on
// whether a report was drawn.
#pragma once

#include <cstdint>

#include "design/footing_solution.h"

struct footing_report_inputs {
    double fc = 0;            // concrete strength (stress unit)
    double fy = 0;            // bar yield strength (stress unit)
    double bottom_cover = 0;  // section-dimension unit
    int32_t bottom_bar = 0;   // bar table rows
    int32_t top_bar = 0;
    int32_t code = 0;         // concrete code 1 ... 16
    int32_t uniform_band = 0; // the definition's equal bar spacing
    // Required overturning and sliding safety factor of the frame programs; the foundation
    // program takes each combination's own.
    double safety_factor = 0;
};

// The largest bar spacing (inches) this footing allows under the code, from its own thickness,
// steel statuses and steel offset; 18 for codes without a rule.
double footing_bar_spacing_limit(const footing_solution* r, int32_t code);

// The allowable bearing of every check as gross pressure: the net allowable plus the footing's
// self weight and overburden over its plan area (pressure unit).
double footing_gross_allowable(const footing_solution* r, double allowable, int32_t is_gross);

// 1 for the statuses that halt the report (-1 ... -7, -9 and 0); -8 and positive statuses do not.
int32_t footing_status_halts(double status);

// True when a service combination's allowable is at or below its greatest bearing.
bool footing_bearing_fails(const footing_solution* r);

// Recounts bottom and top bars whose spacing exceeds the limit into the "set" counts (a banded
// layout recounted loses its bands), takes the set counts over and, for code 10, scales the
// one-way strengths by the placed steel. Runs once per design.
void settle_footing_bar_layout(footing_solution* r, const footing_report_inputs& in, double spacing_limit);

// Governing bearing, overturning and sliding values (status -8 on a bearing failure).
void footing_service_governing(footing_solution* r, const footing_report_inputs& in);

// Design moment strengths of the placed bottom bars (ACI family), governing factored moments
// and the largest punching ratio.
void footing_strength_governing(footing_solution* r, const footing_report_inputs& in);

// All of the above in the report's order; a halted design changes nothing, a bearing failure
// stops after the service values.
void footing_report_values(footing_solution* r, const footing_report_inputs& in);

// The steel placed in a direction (area unit): the regions' bars in the controlling direction,
// else the set count when there is one, else the designed count.
double placed_bottom_steel(const footing_solution* r, int32_t direction);
