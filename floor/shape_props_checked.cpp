#include "floor/shape_props_checked.h"

#include "model/design_rules.h"
#include "model/section_lookup.h"
#include "sections/shape_props.h"

void get_shape_props_checked(const char* shape, const design_rule_record& rule, int32_t* flag)
{
    *flag = 1;
    const double limits[4] = {rule.min_depth, rule.max_depth, rule.min_width, rule.max_width};
    bool any = false;
    for (const double v : limits) any = any || v >= 0.001;
    if (!any) return;
    section_props props{};
    int32_t kind = 0;
    int32_t family = 0;
    get_shape_props(shape, &kind, &family, &props, 0.0);
    const double depth = props.dimensions[0];
    const double width = kind == shape_concrete_round ? depth : props.dimensions[1];
    int32_t bits = 0;
    if (rule.min_depth >= 0.001 && depth < rule.min_depth) bits += 2;
    if (rule.max_depth >= 0.001 && depth > rule.max_depth) bits += 8;
    if (kind != 7 && kind != 8) {
        if (rule.min_width >= 0.001 && width < rule.min_width) bits += 4;
        if (rule.max_width >= 0.001 && width > rule.max_width) bits += 16;
    }
    if (bits != 0) *flag = bits;
}
