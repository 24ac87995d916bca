#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "loads/seismic_settings.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "units/unit_selection.h"

namespace {

// The four base numbers of the metric units.
constexpr double in_per_m = 39.37;
constexpr double in_per_cm = in_per_m / 100.0;
constexpr double in_per_mm = in_per_m / 1000.0;
constexpr double kip_per_kn = 0.2248099;
constexpr double kip_per_n = kip_per_kn / 1000.0;
constexpr double kip_per_mt = 2.204623;
constexpr double kip_per_kg = 0.002204623;

struct expected_choice {
    int32_t kind;
    int32_t choice;
    const char* label;
    double factor;  // kip-inch size of one unit, worked from the base numbers
};

const expected_choice expected[] = {
    {unit_kind_lengths, 0, "ft", 12.0},
    {unit_kind_lengths, 1, "in", 1.0},
    {unit_kind_lengths, 2, "m", in_per_m},
    {unit_kind_lengths, 3, "cm", in_per_cm},
    {unit_kind_lengths, 4, "mm", in_per_mm},
    {unit_kind_dimensions, 0, "in", 1.0},
    {unit_kind_dimensions, 1, "cm", in_per_cm},
    {unit_kind_dimensions, 2, "mm", in_per_mm},
    {unit_kind_deflections, 0, "in", 1.0},
    {unit_kind_deflections, 1, "cm", in_per_cm},
    {unit_kind_deflections, 2, "mm", in_per_mm},
    // 1 MPa = 1000 kN/m^2
    {unit_kind_material_strengths, 0, "ksi", 1.0},
    {unit_kind_material_strengths, 1, "psi", 0.001},
    {unit_kind_material_strengths, 2, "MPa", 1000.0 * kip_per_kn / (in_per_m * in_per_m)},
    {unit_kind_material_strengths, 3, "kPa", kip_per_kn / (in_per_m * in_per_m)},
    {unit_kind_stresses, 0, "ksi", 1.0},
    {unit_kind_stresses, 1, "psi", 0.001},
    {unit_kind_stresses, 2, "MPa", 1000.0 * kip_per_kn / (in_per_m * in_per_m)},
    {unit_kind_stresses, 3, "kPa", kip_per_kn / (in_per_m * in_per_m)},
    {unit_kind_stresses, 4, "Pa", kip_per_n / (in_per_m * in_per_m)},
    {unit_kind_area_loads, 0, "ksf", 1.0 / 144.0},
    {unit_kind_area_loads, 1, "psf", 0.001 / 144.0},
    {unit_kind_area_loads, 2, "ksi", 1.0},
    {unit_kind_area_loads, 3, "psi", 0.001},
    {unit_kind_area_loads, 4, "MPa", 1000.0 * kip_per_kn / (in_per_m * in_per_m)},
    {unit_kind_area_loads, 5, "kPa", kip_per_kn / (in_per_m * in_per_m)},
    {unit_kind_area_loads, 6, "Pa", kip_per_n / (in_per_m * in_per_m)},
    {unit_kind_weight_densities, 0, "k/ft^3", 1.0 / 1728.0},
    {unit_kind_weight_densities, 1, "k/in^3", 1.0},
    {unit_kind_weight_densities, 2, "lb/ft^3", 0.001 / 1728.0},
    {unit_kind_weight_densities, 3, "lb/in^3", 0.001},
    {unit_kind_weight_densities, 4, "mt/m^3", kip_per_mt / (in_per_m * in_per_m * in_per_m)},
    {unit_kind_weight_densities, 7, "kg/m^3", kip_per_kg / (in_per_m * in_per_m * in_per_m)},
    {unit_kind_weight_densities, 8, "kg/cm^3", kip_per_kg / (in_per_cm * in_per_cm * in_per_cm)},
    {unit_kind_weight_densities, 9, "kg/mm^3", kip_per_kg / (in_per_mm * in_per_mm * in_per_mm)},
    {unit_kind_trans_springs, 0, "k/in", 1.0},
    {unit_kind_trans_springs, 1, "lb/in", 0.001},
    {unit_kind_rot_springs, 0, "k-ft/rad", 12.0},
    {unit_kind_rot_springs, 1, "k-in/rad", 1.0},
    {unit_kind_rot_springs, 2, "kN-m/rad", kip_per_kn * in_per_m},
    {unit_kind_rot_springs, 3, "kN-cm/rad", kip_per_kn * in_per_cm},
    {unit_kind_rot_springs, 4, "kN-mm/rad", kip_per_kn * in_per_mm},
    {unit_kind_rot_springs, 5, "mt-m/rad", kip_per_mt * in_per_m},
    {unit_kind_rot_springs, 6, "mt-cm/rad", kip_per_mt * in_per_cm},
    {unit_kind_rot_springs, 7, "mt-mm/rad", kip_per_mt * in_per_mm},
    {unit_kind_forces, 0, "k", 1.0},
    {unit_kind_forces, 1, "lb", 0.001},
    {unit_kind_forces, 2, "kN", kip_per_kn},
    {unit_kind_forces, 3, "N", kip_per_n},
    {unit_kind_forces, 4, "mt", kip_per_mt},
    {unit_kind_forces, 5, "kg", kip_per_kg},
    {unit_kind_linear_forces, 0, "k/ft", 1.0 / 12.0},
    {unit_kind_linear_forces, 1, "k/in", 1.0},
    {unit_kind_linear_forces, 2, "lb/ft", 0.001 / 12.0},
    {unit_kind_linear_forces, 3, "lb/in", 0.001},
    {unit_kind_linear_forces, 4, "kN/m", kip_per_kn / in_per_m},
    {unit_kind_linear_forces, 5, "kN/cm", kip_per_kn / in_per_cm},
    {unit_kind_linear_forces, 6, "kN/mm", kip_per_kn / in_per_mm},
    {unit_kind_linear_forces, 7, "N/m", kip_per_n / in_per_m},
    {unit_kind_linear_forces, 8, "N/cm", kip_per_n / in_per_cm},
    {unit_kind_linear_forces, 9, "N/mm", kip_per_n / in_per_mm},
    {unit_kind_linear_forces, 10, "mt/m", kip_per_mt / in_per_m},
    {unit_kind_linear_forces, 11, "mt/cm", kip_per_mt / in_per_cm},
    {unit_kind_linear_forces, 12, "mt/mm", kip_per_mt / in_per_mm},
    {unit_kind_linear_forces, 13, "kg/m", kip_per_kg / in_per_m},
    {unit_kind_linear_forces, 14, "kg/cm", kip_per_kg / in_per_cm},
    {unit_kind_linear_forces, 15, "kg/mm", kip_per_kg / in_per_mm},
    {unit_kind_moments, 0, "k-ft", 12.0},
    {unit_kind_moments, 1, "k-in", 1.0},
    {unit_kind_moments, 2, "lb-ft", 0.012},
    {unit_kind_moments, 3, "lb-in", 0.001},
    {unit_kind_moments, 4, "kN-m", kip_per_kn * in_per_m},
    {unit_kind_moments, 5, "kN-cm", kip_per_kn * in_per_cm},
    {unit_kind_moments, 6, "kN-mm", kip_per_kn * in_per_mm},
    {unit_kind_moments, 7, "N-m", kip_per_n * in_per_m},
    {unit_kind_moments, 8, "N-cm", kip_per_n * in_per_cm},
    {unit_kind_moments, 9, "N-mm", kip_per_n * in_per_mm},
    {unit_kind_moments, 10, "mt-m", kip_per_mt * in_per_m},
    {unit_kind_moments, 11, "mt-cm", kip_per_mt * in_per_cm},
    {unit_kind_moments, 12, "mt-mm", kip_per_mt * in_per_mm},
    {unit_kind_moments, 13, "kg-m", kip_per_kg * in_per_m},
    {unit_kind_moments, 14, "kg-cm", kip_per_kg * in_per_cm},
    {unit_kind_moments, 15, "kg-mm", kip_per_kg * in_per_mm},
};

// The metric spring stiffnesses, two mt densities and the kilogram-force pressures are constants of
// their own that do not follow the base numbers in the last digits; they are pinned as stored. The
// pressures are 1 kgf/mm^2 = 9.80665 MPa = 1.4223346 ksi.
const expected_choice stored_constants[] = {
    {unit_kind_material_strengths, 4, "kg/mm^2", 1.42233457468},
    {unit_kind_stresses, 5, "kg/mm^2", 1.42233457468},
    {unit_kind_area_loads, 7, "mt/m^2", 0.00142233457468},
    {unit_kind_area_loads, 8, "kg/m^2", 1.42233457468e-06},
    {unit_kind_area_loads, 9, "kg/mm^2", 1.42233457468},
    {unit_kind_trans_springs, 2, "kN/cm", 0.571017146},
    {unit_kind_trans_springs, 3, "kN/mm", 5.71017146},
    {unit_kind_trans_springs, 4, "N/cm", 0.000571017146},
    {unit_kind_trans_springs, 5, "N/mm", 0.00571017146},
    {unit_kind_trans_springs, 6, "mt/cm", 5.59974242},
    {unit_kind_trans_springs, 7, "mt/mm", 55.9974242},
    {unit_kind_trans_springs, 8, "kg/cm", 0.00559974242},
    {unit_kind_trans_springs, 9, "kg/mm", 0.0559974242},
    {unit_kind_weight_densities, 5, "mt/cm^3", 36.12729819687201},
    {unit_kind_weight_densities, 6, "mt/mm^3", 36127.298196872},
};

const char* const kip_inch_labels[unit_kind_count] = {"in", "in", "ksi", "k/in^3", "k/in", "k-in/rad", "F",
                                                      "k", "k/in", "k-in", "ksi", "in", "ksi"};

const char* label_of(int32_t kind) { return units_labels[unit_label_slot_of(kind)]; }
double factor_of(int32_t kind) { return units_factors[unit_factor_slot_of(kind)]; }

class unit_choices_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_unit_factors();
        seismic_settings = {};
    }
    void TearDown() override
    {
        reset_unit_factors();
        seismic_settings = {};
    }

    static void choose(int32_t kind, int32_t choice)
    {
        unit_choice_of(units_selection, kind) = choice;
        refresh_unit_labels();
    }
};

void expect_choice(const expected_choice& e, double relative)
{
    SCOPED_TRACE(std::string("kind ") + std::to_string(e.kind) + " choice " + std::to_string(e.choice));
    unit_choice_of(units_selection, e.kind) = e.choice;
    refresh_unit_labels();
    EXPECT_STREQ(label_of(e.kind), e.label);
    EXPECT_NEAR(factor_of(e.kind), e.factor, relative * e.factor);
}

TEST_F(unit_choices_test, refresh_gives_each_choice_its_label_and_factor)
{
    for (const expected_choice& e : expected)
        expect_choice(e, 1e-12);
    for (const expected_choice& e : stored_constants)
        expect_choice(e, 1e-15);
}

TEST_F(unit_choices_test, stored_spring_and_density_constants_differ_from_the_base_numbers_only_slightly)
{
    // kN/cm spring against kN/cm linear force: the same unit, two stored values.
    const double from_base = kip_per_kn / in_per_cm;
    EXPECT_NEAR(find_unit_choice(unit_kind_trans_springs, 2)->factor, from_base, 3e-6 * from_base);
    EXPECT_NE(find_unit_choice(unit_kind_trans_springs, 2)->factor, find_unit_choice(unit_kind_linear_forces, 5)->factor);
    // kgf/mm^2 from 9.80665 N per kgf: 9.80665e-3 kN/mm^2 * 0.2248099 / 0.03937^2.
    const double kgf_mm2 = 9.80665e-3 * kip_per_kn / (in_per_mm * in_per_mm);
    EXPECT_NEAR(find_unit_choice(unit_kind_stresses, 5)->factor, kgf_mm2, 1e-5 * kgf_mm2);
    const double mt_per_cm3 = kip_per_mt / (in_per_cm * in_per_cm * in_per_cm);
    EXPECT_NEAR(find_unit_choice(unit_kind_weight_densities, 5)->factor, mt_per_cm3, 1e-5 * mt_per_cm3);
}

TEST_F(unit_choices_test, every_kind_has_its_list_and_no_more)
{
    const int32_t counts[unit_kind_count] = {5, 3, 5, 10, 10, 8, 2, 6, 16, 16, 10, 3, 6};
    for (int32_t kind = 1; kind <= unit_kind_count; ++kind) {
        EXPECT_EQ(unit_choice_count(kind), counts[kind - 1]) << kind;
        EXPECT_EQ(find_unit_choice(kind, counts[kind - 1]), nullptr) << kind;
        EXPECT_EQ(find_unit_choice(kind, -1), nullptr) << kind;
    }
    EXPECT_EQ(unit_choice_count(0), 0);
    EXPECT_EQ(unit_choice_count(14), 0);
    EXPECT_STREQ(find_unit_choice(unit_kind_lengths, 2)->dialog_text, "meters");
    EXPECT_STREQ(find_unit_choice(unit_kind_linear_forces, 0)->dialog_text, "kips/ft");
    EXPECT_STREQ(find_unit_choice(unit_kind_temperatures, 1)->dialog_text, "Celsius");
}

TEST_F(unit_choices_test, density_choice_sets_the_density_weight_label)
{
    const char* weights[] = {"k", "k", "lb", "lb", "mt", "mt", "mt", "kg", "kg", "kg"};
    for (int32_t choice = 0; choice < 10; ++choice) {
        choose(unit_kind_weight_densities, choice);
        EXPECT_STREQ(density_weight_label, weights[choice]) << choice;
    }
}

TEST_F(unit_choices_test, consistent_units_yield_the_kip_inch_set_and_clear_the_request)
{
    for (int32_t kind = 1; kind <= unit_kind_count; ++kind)
        unit_choice_of(units_selection, kind) = unit_choice_count(kind) - 1;
    refresh_unit_labels();
    EXPECT_STREQ(label_of(unit_kind_lengths), "mm");

    units_selection.consistent_units = 1;
    refresh_unit_labels();
    EXPECT_EQ(units_selection.consistent_units, 0);
    for (int32_t kind = 1; kind <= unit_kind_count; ++kind)
        EXPECT_STREQ(label_of(kind), kip_inch_labels[kind - 1]) << kind;
    EXPECT_STREQ(density_weight_label, "k");
    for (int32_t slot = 0; slot < 12; ++slot)
        EXPECT_EQ(units_factors[slot], 1.0) << slot;
}

TEST_F(unit_choices_test, set_default_units_writes_the_kip_inch_choices)
{
    unit_selection chosen = {1, 0, 2, 3, 4, 5, 6, 1, 5, 15, 15, 9, 2, 5};
    units_selection = chosen;
    set_default_units();
    const int32_t kip_inch[14] = {0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 1, 2, 0, 0};
    for (int32_t field = 0; field <= unit_kind_count; ++field)
        EXPECT_EQ(unit_choice_of(units_selection, field), kip_inch[field]) << field;
}

TEST_F(unit_choices_test, out_of_range_choice_keeps_that_kind_and_refreshes_the_others)
{
    choose(unit_kind_lengths, 0);
    units_selection.lengths = 7;
    units_selection.forces = 2;
    units_selection.stresses = -1;
    refresh_unit_labels();
    EXPECT_STREQ(label_of(unit_kind_lengths), "ft");
    EXPECT_EQ(length_unit_factor, 12.0);
    EXPECT_STREQ(label_of(unit_kind_stresses), "ksi");
    EXPECT_EQ(factor_of(unit_kind_stresses), 1.0);
    EXPECT_STREQ(label_of(unit_kind_forces), "kN");
    EXPECT_DOUBLE_EQ(factor_of(unit_kind_forces), kip_per_kn);
}

TEST_F(unit_choices_test, temperatures_change_only_their_label)
{
    double before[unit_factor_slot_count];
    std::memcpy(before, units_factors, sizeof before);
    choose(unit_kind_temperatures, 1);
    EXPECT_STREQ(label_of(unit_kind_temperatures), "C");
    EXPECT_EQ(std::memcmp(before, units_factors, sizeof before), 0);
}

TEST_F(unit_choices_test, area_load_ksi_and_stress_ksi_keep_their_own_slots)
{
    units_selection.stresses = 2;  // MPa
    choose(unit_kind_area_loads, 2);
    EXPECT_STREQ(label_of(unit_kind_area_loads), "ksi");
    EXPECT_EQ(units_factors[factor_slot_area_loads], 1.0);
    EXPECT_STREQ(label_of(unit_kind_stresses), "MPa");
    EXPECT_DOUBLE_EQ(units_factors[factor_slot_stresses], 0.1450389352391608);
}

TEST_F(unit_choices_test, named_slots_follow_a_change_of_choice)
{
    choose(unit_kind_lengths, 0);
    EXPECT_EQ(length_unit_factor, 12.0);
    choose(unit_kind_lengths, 2);
    EXPECT_EQ(length_unit_factor, 39.37);

    choose(unit_kind_dimensions, 1);
    EXPECT_EQ(section_dimension_factor, 0.3937);
    EXPECT_STREQ(dimension_unit_label, "cm");

    choose(unit_kind_material_strengths, 1);
    choose(unit_kind_stresses, 2);
    EXPECT_EQ(modulus_unit_factor, 0.001);
    EXPECT_DOUBLE_EQ(strength_unit_factor, 0.1450389352391608);

    choose(unit_kind_weight_densities, 0);
    EXPECT_DOUBLE_EQ(density_unit_factor, 1.0 / 1728.0);
    choose(unit_kind_area_loads, 0);
    EXPECT_DOUBLE_EQ(area_load_unit_factor, 1.0 / 144.0);

    reset_unit_factors();
    for (int32_t slot = 0; slot < unit_factor_slot_count; ++slot)
        EXPECT_EQ(units_factors[slot], 1.0) << slot;
    EXPECT_STREQ(dimension_unit_label, "in");
}

TEST_F(unit_choices_test, length_power_factors_apply_only_to_metric_lengths)
{
    seismic_settings.ct_exponent_1 = 0.75;
    seismic_settings.ct_exponent_2 = 0.9;
    const struct {
        int32_t lengths;
        double first;
        double second;
    } cases[] = {
        {0, 1.0, 1.0},
        {1, 1.0, 1.0},
        {2, std::pow(0.3048, 0.75), std::pow(0.3048, 0.9)},
        {3, std::pow(0.3048, 0.75), std::pow(0.3048, 0.9)},
        {4, std::pow(0.3048, 0.75), std::pow(0.3048, 0.9)},
        {7, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        units_selection.lengths = c.lengths;
        set_length_power_factors();
        EXPECT_EQ(units_factors[factor_slot_length_power_1], c.first) << c.lengths;
        EXPECT_EQ(units_factors[factor_slot_length_power_2], c.second) << c.lengths;
    }
    // 0.3048^0.75 worked by hand: exp(0.75 ln 0.3048) = exp(0.75 * -1.188052) = exp(-0.891039) = 0.41021
    units_selection.lengths = 2;
    set_length_power_factors();
    EXPECT_NEAR(units_factors[factor_slot_length_power_1], 0.41021, 1e-5);
}

TEST_F(unit_choices_test, scale_vec3_multiplies_before_it_divides)
{
    double v[4] = {12.0, -24.0, 0.0, 99.0};
    scale_vec3_by_ratio(v, 12.0, 0.3937);  // feet to centimetres
    EXPECT_DOUBLE_EQ(v[0], 12.0 * 12.0 / 0.3937);
    EXPECT_DOUBLE_EQ(v[1], -24.0 * 12.0 / 0.3937);
    EXPECT_EQ(v[2], 0.0);
    EXPECT_EQ(v[3], 99.0);
    // The product first: 1e308 * 10 / 100 overflows, which a division first would not.
    double big[3] = {1e308, 1.0, 1.0};
    scale_vec3_by_ratio(big, 10.0, 100.0);
    EXPECT_TRUE(std::isinf(big[0]));
}

}  // namespace
