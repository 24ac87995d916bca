#include "sections/shapes/edit_shape_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <numbers>
#include <string>

#include "core/error_state.h"
#include "sections/shapes/section_properties.h"

namespace {

constexpr double mm = 1 / 25.4;  // inches per millimetre
constexpr double tolerance = 1e-8;

// The dialog's boxes: control -> typed text; a box not set is empty.
struct boxes {
    std::map<int32_t, std::string> text;
    field_text_source source() const
    {
        return [this](int32_t control, char* out, int32_t size) {
            const auto it = text.find(control);
            std::snprintf(out, size, "%s", it == text.end() ? "" : it->second.c_str());
        };
    }
};

class edit_shape_fields_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        error_id = 0;
        error_entry_text[0] = '\0';
    }
    // Boxes that hold the reference values of a type (as shown in unit f), so nothing changes.
    boxes unchanged(int32_t type, const double* reference, double f)
    {
        boxes b;
        for (const auto& field : edit_shape_fields(type)) {
            const int32_t slot = type == 91 ? tapered_reference_slot(field.slot) : field.slot;
            const double shown = field.kind == shape_slot_kind::angle ? reference[slot] * 180 / std::numbers::pi
                                                                        : reference[slot] / shape_slot_divisor(field.kind, f);
            char text[64];
            std::snprintf(text, sizeof text, "%.17g", shown);
            b.text[field.control] = text;
        }
        return b;
    }
    edit_shape_reading read(int32_t type, const boxes& b, const double* reference, double* props, double f = 1)
    {
        return read_shape_fields(type, b.source(), reference, props, &rz_accepted_, f, tolerance);
    }
    int32_t rz_accepted_ = 7;
};

TEST(edit_shape_numbers, the_leading_number_of_a_box)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {{"12.5 in", 12.5}, {"  -3e2x", -300}, {"+4", 4}, {"", 0}, {"abc", 0}, {".5", 0.5}, {"1,5", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(leading_number(c.text), c.value) << c.text;
}

TEST_F(edit_shape_fields_test, typed_values_are_stored_in_inch_units)
{
    double reference[24] = {};
    double props[24] = {};
    boxes b;
    for (const auto& field : edit_shape_fields(202))
        b.text[field.control] = "1";
    b.text[7062] = "100";  // D, mm
    b.text[7200] = "100";  // Area, mm^2
    b.text[7101] = "30";   // Theta, degrees
    b.text[7201] = "-2";   // Iyy, mm^4: fails, and its entry text is the number as typed
    read(202, b, reference, props, mm);
    EXPECT_NEAR(props[1], 100 / 25.4, 1e-12);                    // 3.937008 in
    EXPECT_NEAR(props[0], 100 / (25.4 * 25.4), 1e-12);           // 0.1550003 in^2
    EXPECT_NEAR(props[13], 30 * std::numbers::pi / 180, 1e-15);  // 0.5235987756 rad
    EXPECT_EQ(error_id, 1108);
    EXPECT_STREQ(error_entry_text, "-2");

    // "Theta" typed 0 fails too.
    b.text[7201] = "1";
    b.text[7101] = "0";
    SetUp();
    read(202, b, reference, props, mm);
    EXPECT_EQ(error_id, 1108);
    EXPECT_STREQ(error_entry_text, "0");
}

TEST_F(edit_shape_fields_test, range_rule_and_the_last_failure_wins)
{
    double reference[24] = {};
    reference[1] = 10, reference[3] = 5, reference[2] = 0.5, reference[0] = 7, reference[7] = 20;
    reference[6] = 100, reference[10] = 1, reference[8] = 12, reference[9] = 30;
    double props[24] = {};
    boxes b = unchanged(2, reference, 1);
    // Depth typed -4 and Iyy typed -2: the later one is left pending with its typed value.
    b.text[7052] = "-4";
    b.text[7201] = "-2.5";
    read(2, b, reference, props);
    EXPECT_EQ(error_id, 1108);
    EXPECT_STREQ(error_entry_text, "-2.5");
    EXPECT_EQ(props[1], -4);  // stored even when it fails

    // Zero: fails under the greater-than-zero rule, passes where zero is allowed (k*des).
    double wf_ref[24];
    for (double& v : wf_ref)
        v = 2;
    b = unchanged(1, wf_ref, 1);
    b.text[7074] = "";
    SetUp();
    read(1, b, wf_ref, props);
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(props[16], 0);
    b.text[7077] = "-1";
    read(1, b, wf_ref, props);
    EXPECT_EQ(error_id, 1108);
    EXPECT_STREQ(error_entry_text, "-1");
}

TEST_F(edit_shape_fields_test, changes_are_judged_in_stored_units_against_the_tolerance)
{
    double reference[24] = {};
    for (int32_t slot : {0, 1, 3, 6, 7, 10})
        reference[slot] = 4;
    double props[24] = {};
    boxes b = unchanged(8, reference, 1);
    b.text[7204] = "4";
    b.text[7205] = "4";
    reference[8] = reference[9] = 4;
    EXPECT_EQ(read(8, b, reference, props).changed, 0);
    // (0.0001)^2 = tolerance exactly: still the same value.
    b.text[7052] = "4.0001";
    EXPECT_EQ(read(8, b, reference, props).changed, 0);
    b.text[7052] = "4.00011";
    EXPECT_EQ(read(8, b, reference, props).changed, 1);
    // The same depth typed in millimetres: 101.6 mm is 4 in.
    b = unchanged(8, reference, mm);
    EXPECT_EQ(read(8, b, reference, props, mm).changed, 0);
}

TEST_F(edit_shape_fields_test, types_without_fields_read_nothing)
{
    double reference[24] = {};
    double props[24];
    for (double& v : props)
        v = 3;
    boxes b;
    b.text[7052] = "9";
    for (int32_t type : {88, 250, 305, 400, 12345}) {
        EXPECT_EQ(read(type, b, reference, props).changed, 0);
        for (double v : props)
            EXPECT_EQ(v, 3);
    }
    EXPECT_EQ(error_id, 0);
}

TEST_F(edit_shape_fields_test, derived_slots_of_pipes_and_bars)
{
    double reference[24] = {};
    double props[24] = {};
    boxes b;
    b.text[7204] = "2";  // Z
    read(3, b, reference, props);
    EXPECT_EQ(props[9], 2);
    EXPECT_EQ(props[8], 2);
    // The aluminum pipe has no Z box: its Zzz takes the Z it already held.
    props[9] = 5;
    props[8] = 1;
    read(460, b, reference, props);
    EXPECT_EQ(props[8], 5);
    // The aluminum channel has no Zyy or Zzz boxes: those slots keep their values.
    props[8] = 6, props[9] = 7;
    read(459, b, reference, props);
    EXPECT_EQ(props[8], 6);
    EXPECT_EQ(props[9], 7);
}

TEST_F(edit_shape_fields_test, shear_area_factors_lie_in_zero_to_one)
{
    double reference[24] = {};
    for (double& v : reference)
        v = 1;
    double props[24] = {};
    boxes b = unchanged(99, reference, 1);
    read(99, b, reference, props);
    EXPECT_EQ(error_id, 0);  // exactly 1 is accepted
    b.text[7080] = "0";      // area: 1108 with its entry text ...
    b.text[7224] = "1.5";    // ... then a factor above 1: 1290 stays pending, the text stays
    read(99, b, reference, props);
    EXPECT_EQ(error_id, 1290);
    EXPECT_STREQ(error_entry_text, "0");
    EXPECT_EQ(props[15], 1.5);
}

TEST_F(edit_shape_fields_test, a_changed_rz_is_checked_against_the_inertias)
{
    // L4x4x1/2-like: A 3.75, Iyy = Izz 5.52; rZ 0.776 gives Iz = 3.75 * 0.776^2 = 2.258 and
    // Iw = 11.04 - 2.258 > 0.001.
    double reference[24] = {};
    reference[0] = 3.75, reference[1] = 4, reference[3] = 4, reference[2] = 0.5;
    reference[6] = reference[7] = 5.52, reference[10] = 0.322, reference[5] = 0.776;
    double props[24] = {};
    boxes b = unchanged(7, reference, 1);
    rz_accepted_ = 7;
    read(7, b, reference, props);
    EXPECT_EQ(rz_accepted_, 7);  // unchanged rZ: no check, flag untouched

    b.text[7220] = "0.78";
    EXPECT_FALSE(read(7, b, reference, props).rz_rejected);
    EXPECT_EQ(rz_accepted_, 1);

    // rZ 1.72: Iz = 3.75 * 1.72^2 = 11.094 > Iyy + Izz, so Iw < 0.001.
    b.text[7220] = "1.72";
    EXPECT_TRUE(read(7, b, reference, props).rz_rejected);
    EXPECT_EQ(rz_accepted_, 0);
    EXPECT_EQ(props[5], 1.72);  // kept as typed

    // rZ typed 0 fails the range rule and the check.
    b.text[7220] = "0";
    rz_accepted_ = 1;
    EXPECT_TRUE(read(7, b, reference, props).rz_rejected);
    EXPECT_EQ(error_id, 1108);
    EXPECT_EQ(rz_accepted_, 0);
}

TEST_F(edit_shape_fields_test, a_tapered_flange_is_rebuilt_from_its_plates)
{
    // Start: d 20, tw 0.5, flanges 10 x 1 top and bottom; end: d 30, same plates.
    const double dims[12] = {20, 0.5, 10, 1, 10, 1, 30, 0.5, 10, 1, 10, 1};
    double input[24] = {};
    std::copy(dims, dims + 12, input);
    double reference[24];
    section_properties(91, input, reference);
    boxes b = unchanged(91, reference, 1);
    double props[24] = {};
    EXPECT_EQ(read(91, b, reference, props).changed, 0);
    // Start area 2 * 10 * 1 + 18 * 0.5 = 29, end 2 * 10 + 28 * 0.5 = 34.
    EXPECT_NEAR(props[0], 29, 1e-12);
    EXPECT_NEAR(props[18], 34, 1e-12);
    EXPECT_EQ(props[1], 20);
    EXPECT_EQ(props[12], 30);
    b.text[7063] = "31";  // end depth
    EXPECT_EQ(read(91, b, reference, props).changed, 1);
    EXPECT_EQ(props[12], 31);
}

TEST(section_properties_calc, an_i_shape_of_plates_matches_the_closed_forms)
{
    // Doubly symmetric: d 20, flanges 10 x 1, web 0.5 (hw = 18).
    const double d = 20, b = 10, tf = 1, tw = 0.5, hw = d - 2 * tf;
    const i_shape_section s = i_shape_plates(d, b, b, tf, tf, tw);
    EXPECT_NEAR(s.area, 2 * b * tf + hw * tw, 1e-12);
    EXPECT_NEAR(s.izz, (b * d * d * d - (b - tw) * hw * hw * hw) / 12, 1e-9);
    EXPECT_NEAR(s.iyy, 2 * tf * b * b * b / 12 + hw * tw * tw * tw / 12, 1e-12);
    EXPECT_NEAR(s.j, (2 * b * tf * tf * tf + hw * tw * tw * tw) / 3, 1e-12);
    EXPECT_NEAR(s.zzz, b * tf * (d - tf) + tw * hw * hw / 4, 1e-9);
    EXPECT_NEAR(s.zyy, 2 * tf * b * b / 4 + hw * tw * tw / 4, 1e-12);

    // A tee-like section (no bottom flange plate to speak of): top 8 x 1, web 11 x 1, bottom
    // 1 x 0 — the plastic axis lies where half the area (9.5) is below: in the web at y = 9.5.
    const i_shape_section t = i_shape_plates(12, 8, 1, 1, 0, 1);
    EXPECT_NEAR(t.area, 19, 1e-12);
    // Below the axis: web 9.5 tall, first moment 9.5^2 / 2; above: web 1.5 tall (1.5^2 / 2) and
    // the flange 8 at 2 above the axis.
    EXPECT_NEAR(t.zzz, 9.5 * 9.5 / 2 + 1.5 * 1.5 / 2 + 8 * 2, 1e-9);
}

} // namespace
