#include <gtest/gtest.h>

#include <string>

#include "tests/support/program/fnd_state.h"
#include "design/conc_member_geometry.h"
#include "model/fnd_tables.h"
#include "model/table_basics.h"
#include "units/model_unit_conversion.h"
#include "units/unit_factors.h"

namespace {

std::string trimmed(const char* padded)
{
    std::string text(padded);
    return text.substr(0, text.find(' '));
}

class ModelUnitConversion : public fnd_state_test {};

// Inches to centimetres: each dimension of a parametric name is multiplied by 2.54; a name that
// is not parametric stays as it is.
TEST_F(ModelUnitConversion, ParametricConcreteNamesFollowTheDimensionUnit)
{
    section_dimension_factor = 1.0;
    fnd_beam_count = 3;
    set_padded_text(fnd_beams[0].shape, "CRECT24X12", label_size - 1);
    set_padded_text(fnd_beams[1].shape, "CRND18", label_size - 1);
    set_padded_text(fnd_beams[2].shape, "W12X26", label_size - 1);
    convert_model_units(2.54);
    EXPECT_EQ(trimmed(fnd_beams[0].shape), "CRECT60.96X30.48");
    EXPECT_EQ(trimmed(fnd_beams[1].shape), "CRND45.72");
    EXPECT_EQ(trimmed(fnd_beams[2].shape), "W12X26");
    shape_units_change_factor = 1.0;
}

}  // namespace
