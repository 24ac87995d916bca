// The foundation beams as plan lines coloured by the view's colour basis, and the design-result
// annotation of a member along the segment it was drawn on.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win_types.h"

// Beam `beam` (row from 0), or every beam for a negative index, pulled back to the edges of the
// footings and pile caps at its ends. Rebuilds the view's colour groups (legend_count,
// legend_keys) from all beams for colour bases 2 (material set) and 3 (shape group).
void draw_fnd_beam_lines(HDC dc, int32_t beam);

// draw_fnd_beam_lines in two steps, for a caller that draws beam after beam: the colour list and
// the legend keys are made once, then each draw draws one beam (or all for a negative index).
class fnd_beam_line_painter {
public:
    fnd_beam_line_painter();
    void draw(HDC dc, int32_t beam) const;

private:
    bool active_ = false;  // beams are drawn as lines in this view now
    bool shadow_ = false;  // as the undeflected shadow of a deflected shape
    int32_t basis_ = 0;
    int32_t width_ = 1;
    std::vector<COLORREF> colours_;
};

// The annotation of member `member` (0-based) of `kind` along the view segment (x1, y1)-(x2, y2);
// `shadow` when the member is drawn as the undeflected shadow.
void draw_design_result_text(HDC dc, int32_t member, int32_t kind, int32_t shadow, double x1, double y1, double x2,
                             double y2);

// The colour groups of the beams for basis 2 (key: the material's global index) or 3 (key: one
// more than the first beam with the same design-rule name, case ignored): the first 199 distinct
// keys in ascending order, and for every beam the position of its key in them, -1 when its key
// did not fit.
struct beam_colour_groups {
    std::vector<int32_t> keys;
    std::vector<int32_t> position;
};
beam_colour_groups build_beam_colour_groups(int32_t basis);

// The foundation beams that are neither selected nor locked, as thin plan lines in the
// unselected colour between their points; sets *left_for_main_pass when a beam is selected,
// locked or inactive. Nothing while members are not shown.
void draw_unselected_members(HDC dc, int32_t* left_for_main_pass);

// A unity ratio as the annotations show it: "%-5.2f" trimmed, without the zero before the point, "NC"
// for no check (status 2) or a ratio above 89.
void format_unity_ratio(double ratio, int32_t status, char* text, int32_t size);
// A concrete ratio: capped at 9.99, written as a unity ratio.
void format_concrete_ratio(double ratio, char* text, int32_t size);
// An unbraced length: 0 or more formatted, -1 the clear length formatted, other negatives "Seg".
void format_unbraced_length(double value, double clear_length, char* text, int32_t size);
// The text of a frame-program annotation of `kind` for member `member` (0-based) whose clear
// length is given; empty for kinds without text (5, 88, 89 and unknown ones).
void frame_annotation_text(int32_t member, int32_t kind, double clear_length, char* text, int32_t size);
