#include "view/fnd_member_axes_annotation.h"

#include <gtest/gtest.h>

#include "tests/support/program/fnd_state.h"
#include "model/fnd_tables.h"
#include "model/material_labels.h"
#include "model/table_basics.h"

namespace {

class FndBeamAnnotation : public fnd_state_test {};

TEST_F(FndBeamAnnotation, TextsAreTrimmedPerKind)
{
    fnd_point_count = 2;
    init_fnd_point(&fnd_points[0]);
    init_fnd_point(&fnd_points[1]);
    fnd_points[1].x = 10.0;
    for (int32_t i = 0; i < 3; ++i) {
        init_fnd_member(&fnd_beams[i]);
        fnd_beams[i].start_point = 1;
        fnd_beams[i].end_point = 2;
    }
    fnd_beam_count = 3;
    set_padded_text(fnd_beams[2].label, "GB-7", label_size - 1);

    char expected_material[label_size] = "";
    get_material_label(expected_material, fnd_beams[2].material, fnd_beams[2].material_type);
    std::string material(expected_material);
    material.erase(material.find_last_not_of(' ') + 1);
    material.erase(0, material.find_first_not_of(' ') == std::string::npos ? material.size()
                                                                           : material.find_first_not_of(' '));

    struct {
        int32_t kind;
        int32_t result;
        std::string text;
    } const cases[] = {
        {beam_annotation_label, 1, "GB-7"},
        {beam_annotation_number, 1, "3"},
        {beam_annotation_text_field, 1, "None"},
        {beam_annotation_material, 1, material},
        {beam_annotation_axes, 0, ""},
    };
    for (const auto& c : cases) {
        char text[64] = "x";
        EXPECT_EQ(fnd_beam_annotation_text(2, c.kind, text, sizeof text), c.result) << c.kind;
        EXPECT_EQ(std::string(text), c.text) << c.kind;
    }
    char text[64] = "x";
    EXPECT_EQ(fnd_beam_annotation_text(3, beam_annotation_label, text, sizeof text), 0);
    EXPECT_STREQ(text, "");
}

}  // namespace
