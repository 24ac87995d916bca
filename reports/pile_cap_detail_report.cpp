#include "reports/pile_cap_detail_report.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/drawing_resources.h"
#include "design/design_cut_flexure.h"
#include "design/punching_records.h"
#include "model/design_rules.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "reports/detail_request.h"
#include "reports/page_frame.h"
#include "reports/pile_cap_report_blocks.h"
#include "reports/pile_cap_details.h"
#include "reports/pile_cap_sketch.h"
#include "reports/report_blocks.h"
#include "view/drawing_primitives.h"

int32_t pile_cap_detail_report(HDC dc, int32_t* height, int32_t left, int32_t top, int32_t right)
{
    if (!current_detail)
        return 0;
    const int32_t support = current_detail->index;
    if (support < 0 || support >= fnd_point_support_count)
        return 0;
    const fnd_point_support& s = fnd_point_supports[support];
    const int32_t definition = s.definition - fnd_footing_def_count - fnd_pile_def_count;
    if (definition < 0 || definition >= fnd_pilecap_def_count || !fnd_pilecap_defs)
        return 0;
    int32_t results = -1;
    for (size_t k = 0; k < pile_cap_results.size(); ++k)
        if (pile_cap_results[k].point == s.point) {
            results = static_cast<int32_t>(k);
            break;
        }
    if (results < 0)
        return 0;

    SetBkMode(dc, TRANSPARENT);
    const int32_t L = font_line_height(dc, report_heading_font);
    const int32_t footer_gap = L + L / 2;
    int32_t page = 1;
    int32_t y = top + 15;
    const design_rule_record& rule = slab_design_rule(fnd_pilecap_defs[definition].design_rule);

    std::string label;
    if (s.point >= 1 && s.point <= fnd_point_count) {
        const fnd_point& p = fnd_points[s.point - 1];
        label.assign(p.label, strnlen(p.label, sizeof p.label));
        label.erase(label.find_last_not_of(' ') + 1);
        label.erase(0, label.find_first_not_of(' '));
    }
    char title[96];
    std::snprintf(title, sizeof title, "Pile Cap %s Detail Report", label.c_str());

    const pilecap_report_option_set& o = current_detail->fnd_report_options.pilecap_report_options;
    report_header_block(dc, title, o.header, left, right, &y);
    y += 2 * L;
    // The sketch always follows the header on the first page: it makes no page check.
    if (o.sketch)
        draw_pile_cap_sketch(dc, left, right, &y, definition, support);
    if (o.details)
        draw_pilecap_details(dc, left, top, right, &y, definition, support, results, rule, &page);
    if (o.geometry)
        draw_pilecap_geometry_block(dc, left, top, right, &y, definition, support, results, rule, &page);
    if (o.pilecap_check)
        draw_pile_capacity_block(dc, o.pilecap_check_exp, left, top, right, &y, definition, support, results, rule,
                                 &page);
    if (o.pilecap_flexure)
        draw_pilecap_flexure_block(dc, left, top, right, &y, definition, support, results, rule, &page);
    if (o.pedestal_punch_shear)
        draw_pedestal_punching_block(dc, left, top, right, &y, definition, support, results, rule, &page);
    if (o.pile_punch_shear)
        draw_pile_punching_block(dc, o.pile_punch_shear_exp, left, top, right, &y, definition, support, results, rule,
                                 &page);
    if (o.punch_shear_geom)
        draw_punching_geometry_block(dc, o.punch_shear_geom_exp, left, top, right, &y, definition, support, results,
                                     rule, &page);
    if (o.one_way_shear)
        draw_one_way_shear_block(dc, left, top, right, &y, definition, support, results, rule, &page);
    if (o.pedestal_design)
        draw_pedestal_design_block(dc, left, top, right, &y, definition, support, results, rule, &page);
    if (report_to_printer)
        print_page_footer(dc, footer_gap, left, top, right, page);
    const int32_t end = y + 2 * L;
    if (height)
        *height = end;
    return end;
}
