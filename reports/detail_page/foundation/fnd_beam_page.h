// The foundation beam page: header and code check, span results and rebar detailing, in the
// order they are drawn. The state below passes from one part of the page to the next.
#pragma once

#include <cstdint>
#include <vector>

struct detail_page;
struct detail_request;
struct fnd_beam;
struct fnd_bm_term;
struct bm_flex_layout;
struct shear_layout;
struct design_rule_record;
struct concrete_material;
struct cur_tenstl_term;
struct shrstl_term;

struct fnd_beam_page_state {
    int32_t row = 0;
    const fnd_beam* beam = nullptr;
    fnd_bm_term* term = nullptr;
    const design_rule_record* rule = nullptr;
    const concrete_material* material = nullptr;  // null when the beam's material is missing
    const bm_flex_layout* flex_layout = nullptr;  // custom layouts; null for "Optimize"
    const shear_layout* shear_layout_found = nullptr;
    double length = 0.0;         // plan length, display length units
    double station_spacing = 0.0;
    int32_t span_count = 1;
    double depth = 0.0;          // section, inches
    double width = 0.0;
};

// Stations along a foundation beam's result arrays.
int32_t fnd_beam_section_count();

// Header, diagrams, warnings and code-check table, and what follows them: nothing (zero length,
// no results), the span tables, or only the end of the results (design results off, or rebar
// missing at some sections).
enum class fnd_beam_continuation { page_done, span_results, results_end };
fnd_beam_continuation fnd_beam_header_and_check(detail_page& page, const detail_request& request, fnd_beam_page_state& state);
// The designed bending and shear records of the beam's spans, in span order.
std::vector<const cur_tenstl_term*> bending_spans(const fnd_beam_page_state& state);
std::vector<const shrstl_term*> shear_spans(const fnd_beam_page_state& state);

// Span information, soil bearing, bending and shear tables. False when a print abort stopped it.
bool fnd_beam_span_results(detail_page& page, const fnd_beam_page_state& state);
// The end of the results: the footer when printing and the page height y + 50.
void fnd_beam_results_end(detail_page& page);

// The soil under a beam in one combination: the pressure at the beam's soil point (-0.99 marks no
// value) and the allowable bearing, in display pressure units.
struct beam_soil_entry {
    int32_t combination = 0;     // row of fnd_LC_data
    double pressure = 0.0;
    double allowable = 0.0;
    const char* point_label = "";
};
struct beam_soil_bearing {
    bool found = false;
    beam_soil_entry governing;
    double ratio = 0.0;
};
// The governing entry among the solved service combinations: the largest pressure / allowable
// (the first of equal ratios); an entry without a usable ratio takes the last ratio computed
// before it.
beam_soil_bearing governing_soil_bearing(const beam_soil_entry* entries, int32_t count);
// The soil results of a beam per service combination marked for solution: the pressure and
// allowable at the beam's governing soil point of each.
int32_t fnd_beam_soil_entries(int32_t row, beam_soil_entry* entries, int32_t capacity);
// Draws the "Soil Bearing" block of a governing entry.
void draw_soil_bearing(detail_page& page, const beam_soil_bearing& bearing);

// Rebar elevations, the required-steel plot and the end cross sections; the page height is the
// cursor they leave. From the end of the results with the height cursor at y + 50.
void fnd_beam_rebar_detailing(detail_page& page, const detail_request& request, const fnd_beam_page_state& state);
