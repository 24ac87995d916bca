// The slab code-check block shared by the design strip and design cut pages: the flexural and
// one-way shear checks of slab cuts with the concrete and rebar data used.
#pragma once

#include <cstdint>

struct detail_page;
struct design_cut;
struct design_rule_record;

struct slab_check_sources {
    const design_cut* top = nullptr;     // cut of the top bending column
    const design_cut* bottom = nullptr;  // cut of the bottom bending column
    const design_cut* shear = nullptr;   // cut of the one-way shear column
    const design_rule_record* rule = nullptr;
    bool strip_form = false;             // governing cut rows and the strip's bar spacing labels
    bool widths_vary = false;            // strip form: the "Cut Width" row
    bool material_varies = false;        // strip form: the material rows print "NA"
    int32_t material = -1;               // concrete material row
};

// From page.y at the heading; leaves page.y on the "Flex. Rebar Set" row with the heading font's
// line height as page.line_height.
void slab_code_check_block(detail_page& page, const slab_check_sources& sources);

// 1: the rule puts one middle layer of bars in the slab.
bool slab_one_layer(const design_rule_record& rule);
