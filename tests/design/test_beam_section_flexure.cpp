// Flexural design of a beam section at a station, checked by hand. Foundation program, ASTM A615
// bars (#3 0.375 in ... #10 1.27 in, area pi d^2 / 4), f'c 4,000 psi, fy 60,000 psi, beta1 0.85,
// #3 stirrups, covers 1.5 in, rule bars #5 to #10. Rectangular stress block:
// a = As fy / (0.85 f'c b), Mn = As fy (d - a/2); d = h - cover - stirrup - db/2.
// ACI closed form: As = (0.85 f'c b d / fy)(1 - sqrt(1 - 2 Mu / (phi 0.85 f'c b d^2))).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/product_variant.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/beam_bar_lists.h"
#include "design/beam_section_flexure.h"
#include "design/conc_design_records.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "design/section_capacity.h"
#include "files/fnd_model_values.h"
#include "model/design_rules.h"
#include "settings/rebar_layouts.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "settings/global_params.h"

namespace {

constexpr double fc = 4000.0;
constexpr double fy = 60000.0;
constexpr double beta1 = 0.85;
const double Ec = 57000.0 * std::sqrt(fc);
constexpr double stirrup = 0.375;
constexpr double pi = 3.14159265358979323846;
constexpr double kip_ft = 12000.0;  // pound-inches

enum bar : int32_t { n3 = 0, n4, n5, n6, n7, n8, n9, n10 };
const double diameters[] = {0.375, 0.5, 0.625, 0.75, 0.875, 1.0, 1.128, 1.27};
double area_of(int32_t index) { return pi * diameters[index] * diameters[index] / 4.0; }

double depth_of(double h, double cover, int32_t index) { return h - cover - stirrup - diameters[index] / 2.0; }

double rect_Mn(double As, double b, double d)
{
    const double a = As * fy / (0.85 * fc * b);
    return As * fy * (d - a / 2.0);
}

double closed_form_As(double Mu, double b, double d)
{
    return 0.85 * fc * b * d / fy * (1.0 - std::sqrt(1.0 - 2.0 * Mu / (0.9 * 0.85 * fc * b * d * d)));
}

struct flexure_result {
    double phi = 0, As_req = 0, As = 0, ratio = 0, rho_max = 0, rho_min = 0, Mn = 0;
    int32_t count = 0, index = 0;
};

class BeamSectionFlexure : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_codes_[0] = concrete_code;
        saved_codes_[1] = global_params.fnd_concrete_code;
        saved_kind_ = stress_block_kind;
        saved_set_ = global_params.fnd_rebar_set;
        saved_dynamic_set_ = dynamic_rebar_set;
        saved_layers_ = db_bm_flex_layers;
        saved_params_ = global_params;
        use_code(16);
        global_params.fnd_rebar_set = 0;
        init_rebar_data();
        dynamic_rebar_set = 0;
        init_dynamic_rebar_data();
        stress_block_kind = 250;
        beam_top_cover = beam_bottom_cover = beam_side_cover = 1.5;
        slab_strip_design = 0;
        min_one_bar_spacing = 0;
        global_params.fnd_min_bar_dia_spacing = 0;
        conc_redesign_active = 0;
        conc_single_member_mode = 0;
        layout_min_steel_warning_gate = layout_max_steel_warning_gate = layout_outside_warning_gate = 1;
        init_design_rule_groups(&rule_);
        rule_.min_flexural_bar = n5;
        rule_.max_flexural_bar = n10;
        rule_.shear_bar = n3;
        clear_warning_log(current_warning_log());
    }
    void TearDown() override
    {
        clear_warning_log(current_warning_log());
        concrete_code = saved_codes_[0];
        global_params.fnd_concrete_code = saved_codes_[1];
        stress_block_kind = saved_kind_;
        global_params.fnd_rebar_set = saved_set_;
        dynamic_rebar_set = saved_dynamic_set_;
        db_bm_flex_layers = saved_layers_;
        global_params = saved_params_;
        init_rebar_data();
        set_concrete_code_factors();
        beam_top_cover = beam_bottom_cover = beam_side_cover = 0.0;
        layout_min_steel_warning_gate = layout_max_steel_warning_gate = layout_outside_warning_gate = 1;
    }

    static void use_code(int32_t code)
    {
        concrete_code = code;
        global_params.fnd_concrete_code = code;
        set_concrete_code_factors();
    }

    flexure_result design(double Mu, double bw, double h, int32_t side, double bf = 0.0, double hf = 0.0,
                          const bm_flex_layout* layout = nullptr, double x = 0.0)
    {
        if (bf <= 0.0) bf = bw;
        flexure_result r;
        beam_section_flexure_design(1, nullptr, Mu, bw, h, bf, bf, hf, fy, fc, beta1, Ec, x, 240.0, &rule_, layout,
                                    "B1                              ", &flags_, 0, &r.phi, &r.count, &r.index,
                                    &r.As_req, &r.As, &r.ratio, &r.rho_max, &r.rho_min, &r.Mn, side);
        return r;
    }

    static std::vector<std::string> warnings()
    {
        std::vector<std::string> texts;
        const warning_list& log = current_warning_log();
        for (int32_t i = 0; i < log.count; ++i) {
            std::string t = log.entries[i];
            t.erase(t.find_last_not_of(' ') + 1);
            texts.push_back(t);
        }
        return texts;
    }

    product_variant_guard foundation_{3};
    design_rule_record rule_{};
    int32_t flags_ = 0;

private:
    int32_t saved_codes_[2] = {0, 0};
    int32_t saved_kind_ = 0;
    int32_t saved_set_ = 0;
    int32_t saved_dynamic_set_ = 0;
    std::vector<bm_flex_layer> saved_layers_;
    global_params_record saved_params_{};
};

// 12 x 24 grade beam, ACI 318-11, Mu = 150 k-ft = 1,800,000 lb-in. Available width
// 12 - 2(1.5) - 2(0.375) = 8.25 in. Most steel in that width: 3 #9 (2.998 in^2; 2 #10 give 2.53),
// so As,req is taken at the #9 depth d = 24 - 1.875 - 0.564 = 21.561 in: As = 1.637 in^2.
// Crack control (fs = 0.666 fy): 600/39.96 - 2.5(1.875) = 10.33 in, so two bars of every size
// fit and the fewest-bar layer is 2 bars: 2 #9 give phi Mn = 0.9 (1.999)(60)(21.561 - 1.470)
// = 2,168 k-in >= 1,800, while 2 #8 give only 0.9 (1.571)(60)(21.625 - 1.155) = 1,736 k-in.
TEST_F(BeamSectionFlexure, GradeBeamTakesFewestBarsThatCarryTheMoment)
{
    const double Mu = 150.0 * kip_ft;
    const flexure_result r = design(Mu, 12.0, 24.0, -1);
    const double d9 = depth_of(24.0, 1.5, n9);
    EXPECT_EQ(r.index, n9);
    EXPECT_EQ(r.count, 2);
    EXPECT_NEAR(r.As_req, closed_form_As(Mu, 12.0, d9), 1e-9);
    EXPECT_NEAR(r.As_req, 1.637, 0.001);
    EXPECT_NEAR(r.As, 2.0 * area_of(n9), 1e-9);
    EXPECT_NEAR(r.ratio, 2.0 * area_of(n9) / (12.0 * d9), 1e-9);
    EXPECT_NEAR(r.Mn, rect_Mn(2.0 * area_of(n9), 12.0, d9), 1e-4 * r.Mn);
    EXPECT_DOUBLE_EQ(r.phi, 0.9);  // c = 3.46 in, net tensile strain 0.0157
    EXPECT_GE(r.phi * r.Mn, Mu);
    EXPECT_LT(0.9 * rect_Mn(2.0 * area_of(n8), 12.0, depth_of(24.0, 1.5, n8)), Mu);
    // ACI 318-11 limits: 200/fy and 0.7 rho_b = 0.7 (0.85)(0.85)(4/60)(87/147).
    EXPECT_NEAR(r.rho_min, 200.0 / fy, 1e-9);
    EXPECT_NEAR(r.rho_max, 0.0199548, 1e-6);
    EXPECT_EQ(flags_, 0);
    EXPECT_TRUE(warnings().empty());
}

// Tension at the top designs the top bars at their own depth: with a 2.5 in top cover the #9
// depth is 24 - 2.5 - 0.375 - 0.564 = 20.561 in; 2 #9 still carry 150 k-ft (phi Mn = 2,060 k-in).
TEST_F(BeamSectionFlexure, NegativeMomentUsesTheTopBars)
{
    beam_top_cover = 2.5;
    const double Mu = 150.0 * kip_ft;
    const flexure_result r = design(Mu, 12.0, 24.0, 1);
    const double d9 = depth_of(24.0, 2.5, n9);
    EXPECT_EQ(r.index, n9);
    EXPECT_EQ(r.count, 2);
    EXPECT_NEAR(r.As_req, closed_form_As(Mu, 12.0, d9), 1e-9);
    EXPECT_NEAR(r.Mn, rect_Mn(2.0 * area_of(n9), 12.0, d9), 1e-4 * r.Mn);
    EXPECT_GE(r.phi * r.Mn, Mu);
}

TEST_F(BeamSectionFlexure, MinimumSteel)
{
    // ACI 318-11, 20 k-ft: As,req at the #9 depth = 0.2076 in^2; As,min = 200 (12)(d)/60,000
    // = 0.87 in^2 is more than 4/3 As,req = 0.277 in^2, which becomes the minimum: 2 #5
    // (0.614 in^2) are enough and no minimum-steel message is written.
    {
        const double Mu = 20.0 * kip_ft;
        const flexure_result r = design(Mu, 12.0, 24.0, -1);
        const double As_req = closed_form_As(Mu, 12.0, depth_of(24.0, 1.5, n9));
        EXPECT_NEAR(r.As_req, As_req, 1e-9);
        EXPECT_EQ(r.index, n5);
        EXPECT_EQ(r.count, 2);
        EXPECT_LT(r.As, r.rho_min * 12.0 * depth_of(24.0, 1.5, n5));
        EXPECT_GE(r.As, 4.0 / 3.0 * As_req);
        EXPECT_EQ(flags_ & flexure_flag_min_steel, 0);
    }
    // SBC 304-2007 has no 4/3 rule. 16 x 24, 40 k-ft: width 12.25 in, crack control
    // (95,000/248.2 - 2.5 (47.6 mm))/25.4 = 10.38 in less db makes every size start at 3 bars.
    // As,min = 1.4 bw d / fy(MPa): at the #6 depth 21.75 in, 1.4 (16)(21.75)/413.69 = 1.178 in^2.
    // 3 #5 carry the moment (phi Mn = 1,059 k-in > 480) but give only 0.920 in^2, so 3 #6
    // (1.325 in^2) are the result.
    {
        use_code(15);
        const flexure_result r = design(40.0 * kip_ft, 16.0, 24.0, -1);
        EXPECT_EQ(r.index, n6);
        EXPECT_EQ(r.count, 3);
        EXPECT_NEAR(r.As, 3.0 * area_of(n6), 1e-9);
        EXPECT_NEAR(r.rho_min * 16.0 * depth_of(24.0, 1.5, n6), 1.178, 0.001);
        EXPECT_GE(0.9 * rect_Mn(3.0 * area_of(n5), 16.0, depth_of(24.0, 1.5, n5)), 40.0 * kip_ft);
        EXPECT_EQ(flags_, 0);
    }
}

// ACI 318-08, 8 x 30 beam, #4 bars only: width 8 - 3 - 0.75 = 4.25 in holds at most
// trunc(5.25/1.5) = 3 #4 (0.589 in^2) at 2 db, short of As,min = 200 (8)(27.875)/60,000
// = 0.743 in^2 (d = 30 - 1.875 - 0.25). 30 k-ft needs As,req = 0.2415 in^2, whose 4/3
// (0.322) is the minimum: 2 #4 (0.393 in^2, phi Mn = 0.9 (23.56)(27.875 - 0.433) = 582 k-in)
// are the design, without a message. 60 k-ft needs 0.4878 in^2, 4/3 of it 0.650 in^2 is more
// than 3 #4 give: the largest layer with the message, once for two stations.
TEST_F(BeamSectionFlexure, FourThirdsOfRequiredSteelStandsInForTheMinimum)
{
    use_code(12);
    rule_.min_flexural_bar = rule_.max_flexural_bar = n4;
    const double d = depth_of(30.0, 1.5, n4);
    struct row {
        double Mu, As_req;
        int32_t count;
        bool unable;
    };
    for (const row& r : {row{30.0, 0.2415, 2, false}, row{60.0, 0.4878, 3, true}}) {
        SCOPED_TRACE(r.Mu);
        flags_ = 0;
        clear_warning_log(current_warning_log());
        const double Mu = r.Mu * kip_ft;
        flexure_result f;
        for (int station = 0; station < 2; ++station)
            f = design(Mu, 8.0, 30.0, -1);
        EXPECT_NEAR(f.As_req, closed_form_As(Mu, 8.0, d), 1e-9);
        EXPECT_NEAR(f.As_req, r.As_req, 1e-4);
        EXPECT_NEAR(f.rho_min * 8.0 * d, 0.7433, 1e-4);
        EXPECT_EQ(f.index, n4);
        EXPECT_EQ(f.count, r.count);
        EXPECT_NEAR(f.Mn, rect_Mn(r.count * area_of(n4), 8.0, d), 1e-4 * f.Mn);
        EXPECT_EQ(flags_, r.unable ? flexure_flag_min_steel : 0);
        const std::vector<std::string> texts = warnings();
        if (r.unable) {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0], "Member B1 : Unable to provide min steel (As,min) per ACI requirements");
        } else {
            EXPECT_TRUE(texts.empty());
        }
    }
}

// 600 k-ft on the 12 x 24 beam: the closed form needs 8.9 in^2, whose net tensile strain
// (c = 15.3 in, 0.0012) is below 0.004, so As,req is -1; the most steel that fits, 3 #9, is the
// result and falls short: phi Mn = 0.9 (2.998)(60)(21.561 - 2.204) = 3,133 k-in < 7,200.
TEST_F(BeamSectionFlexure, MomentBeyondMaximumSteelIsReported)
{
    const double Mu = 600.0 * kip_ft;
    const flexure_result r = design(Mu, 12.0, 24.0, -1);
    EXPECT_EQ(r.As_req, -1.0);
    EXPECT_EQ(r.index, n9);
    EXPECT_EQ(r.count, 3);
    const double d9 = depth_of(24.0, 1.5, n9);
    EXPECT_NEAR(r.Mn, rect_Mn(3.0 * area_of(n9), 12.0, d9), 1e-4 * r.Mn);
    EXPECT_LT(r.phi * r.Mn, Mu);
}

// T-beam bw 12, bf 48, hf 5, 147.5 k-ft (1,770 k-in). 2 #8: a = 1.571 (60)/(3.4 (48)) = 0.578 in,
// inside the flange, phi Mn = 0.9 (94.25)(21.625 - 0.289) = 1,810 k-in: enough. As a 12 in
// rectangle the same bars give 1,736 k-in, and 2 #7 in the flange 1,394 k-in.
TEST_F(BeamSectionFlexure, TeeBeamWithBlockInTheFlange)
{
    const double Mu = 147.5 * kip_ft;
    stress_block_kind = 253;
    const flexure_result t = design(Mu, 12.0, 24.0, -1, 48.0, 5.0);
    const double d8 = depth_of(24.0, 1.5, n8);
    EXPECT_EQ(t.index, n8);
    EXPECT_EQ(t.count, 2);
    EXPECT_NEAR(t.Mn, rect_Mn(2.0 * area_of(n8), 48.0, d8), 1e-4 * t.Mn);
    // As,req by iteration on the capacity (within 2% of Mu) against the 48 in closed form.
    EXPECT_NEAR(t.As_req, closed_form_As(Mu, 48.0, depth_of(24.0, 1.5, n9)), 0.03 * t.As_req);

    stress_block_kind = 250;
    const flexure_result rect = design(Mu, 12.0, 24.0, -1);
    EXPECT_EQ(rect.index, n9);
    EXPECT_EQ(rect.count, 2);
}

// 18 x 24 beam, ACI 318-11, 150 k-ft (1,800 k-in): width 18 - 3.75 = 14.25 in. Crack control
// (10.328 - db) makes every size start at 3 bars (2 #5 leave 13.0 in > 9.70, 2 #10 leave 11.71 >
// 9.06). As,req = 1.610 in^2 at the #10 depth; its 4/3 (2.147) exceeds As,min (about 1.30), so
// As,min holds. Three bars of #10 down to #7 all carry the moment; 3 #7 (1.804 in^2, d = 21.6875):
// a = 1.769 in, phi Mn = 0.9 (108.24)(21.6875 - 0.884) = 2,027 k-in. 3 #6 give only 1,510 k-in,
// and 4 #6 would carry it but with more bars: 3 #7 is the design.
TEST_F(BeamSectionFlexure, SmallestSizeAmongEqualCounts)
{
    const double Mu = 150.0 * kip_ft;
    const flexure_result r = design(Mu, 18.0, 24.0, -1);
    const double d7 = depth_of(24.0, 1.5, n7);
    EXPECT_NEAR(r.As_req, 1.6103, 1e-4);
    EXPECT_EQ(r.index, n7);
    EXPECT_EQ(r.count, 3);
    EXPECT_NEAR(r.As, 3.0 * area_of(n7), 1e-9);
    EXPECT_NEAR(r.Mn, rect_Mn(3.0 * area_of(n7), 18.0, d7), 1e-4 * r.Mn);
    EXPECT_NEAR(0.9 * r.Mn, 2026.5e3, 1e3);
    EXPECT_NEAR(0.9 * rect_Mn(3.0 * area_of(n6), 18.0, depth_of(24.0, 1.5, n6)), 1510.1e3, 1e3);
    EXPECT_DOUBLE_EQ(r.phi, 0.9);
    EXPECT_EQ(flags_, 0);
}

// T-beam in negative moment, bw 8, h 12, bf 48, hf 5, ACI 318-11, 20 k-ft. Over the flange the
// width 48 - 3.75 = 44.25 in needs 6 bars of every size for crack control (#5: 43.625/5 - 0.625 =
// 8.10 <= 9.70, 5 bars 10.28 too wide), 6 #5 = 1.84 in^2 against As,max = 0.7 rho_b (8)(9.8125)
// = 1.566 in^2 (block in the web, a below h - hf): nothing fits, so the top bars are redesigned
// over the web, 8 - 3.75 = 4.25 in. There the most steel is 2 #7 (2 #8, 1.571 in^2, exceed
// As,max 1.537 at their depth) with As,req = 0.4856 in^2 by the closed form at d = 9.6875 in;
// 2 #5 (0.614 in^2 >= As,min 0.262) carry phi Mn = 0.9 (36.82)(9.8125 - 0.677) = 302.7 k-in.
TEST_F(BeamSectionFlexure, TopBarsRedesignedOverTheWebWidth)
{
    stress_block_kind = 253;
    const double Mu = 20.0 * kip_ft;
    flexure_result r;
    beam_section_flexure_design(1, nullptr, Mu, 8.0, 12.0, 48.0, 48.0, 5.0, fy, fc, beta1, Ec, 0.0, 240.0, &rule_,
                                nullptr, "B1", &flags_, 0, &r.phi, &r.count, &r.index, &r.As_req, &r.As, &r.ratio,
                                &r.rho_max, &r.rho_min, &r.Mn, 1);
    const double d5 = depth_of(12.0, 1.5, n5);
    EXPECT_EQ(r.index, n5);
    EXPECT_EQ(r.count, 2);
    EXPECT_NEAR(r.As, 2.0 * area_of(n5), 1e-9);
    EXPECT_NEAR(r.ratio, 2.0 * area_of(n5) / (8.0 * d5), 1e-9);
    EXPECT_NEAR(r.Mn, rect_Mn(2.0 * area_of(n5), 8.0, d5), 1e-3 * r.Mn);
    EXPECT_NEAR(0.9 * r.Mn, 302.7e3, 0.5e3);
    EXPECT_NEAR(r.As_req, 0.4856, 0.03 * 0.4856);
    EXPECT_EQ(flags_, flexure_flag_web_width);
    EXPECT_TRUE(warnings().empty());
}

// Clear-spacing limits, db = 1.0 in, cc = 1.875 in unless stated.
TEST(FlexureBarSpacing, LimitsByCode)
{
    struct row {
        const char* what;
        int32_t code;
        double db, fy, dc, one_bar;
        double max, min;
    };
    const double fy_415 = 415.0 / 0.006894;
    const double fy_400 = 400.0 / 0.006894;
    const row rows[] = {
        // 600/39.96 - 2.5 (1.875) = 10.328, below 480/39.96 = 12.01; less db.
        {"ACI 318-11", 16, 1.0, 60000.0, 2.5, 0, 10.3278 - 1.0, 2.0},
        {"ACI 318-11 one bar", 16, 1.0, 60000.0, 2.5, 1, 10.3278 - 1.0, 1.0},
        // 540/36 - 4.6875 = 10.3125 <= 432/36 = 12.
        {"ACI 318-99", 1, 1.0, 60000.0, 2.5, 0, 10.3125 - 1.0, 2.0},
        {"IS 456 Fe 415", 7, 0.63, fy_415, 2.5, 0, 7.08, 1.0},
        {"IS 456 Fe 240", 7, 0.63, 240.0 / 0.006894, 2.5, 0, 11.81, 1.0},
        // 268,370 / 40,000 = 6.709.
        {"BS 8110", 4, 1.0, 60000.0, 2.5, 0, 6.70925, 1.0},
        // n = 2 (63.5)^2 (304.8)(240/25,000)^3 = 2.17, so 3 bars across 8.25 in:
        // (8.25 - 0.7694)/2 - 0.7694 = 2.971; minimum max(1.4 db, 30 mm) = 1.181.
        {"CSA A23.3-04", 14, 0.7694, fy_400, 2.5, 0, 2.97090, 1.181},
        // dc = 2 in gives n = 1.39: no crack-control limit.
        {"CSA A23.3-04 small dc", 14, 0.7694, fy_400, 2.0, 0, 1.0e10, 1.181},
    };
    for (const row& r : rows) {
        double smax = 0.0, smin = 0.0;
        flexure_bar_spacing_limits(r.code, r.db, r.fy, 1.875, r.dc, 12.0, 8.25, static_cast<int32_t>(r.one_bar),
                                   &smax, &smin);
        EXPECT_NEAR(smax, r.max, 1e-4 * std::fmax(1.0, r.max)) << r.what;
        EXPECT_NEAR(smin, r.min, 1e-9) << r.what;
    }
}

// Layout: 2 #8 at 2.5 in above the bottom over the whole span, 2 #5 whose centre lies 0.2 in
// below the top face (edge 0.11 in beyond it, outside), and 2 #4 from 25% to 75% of the span.
class BeamSectionLayout : public BeamSectionFlexure {
protected:
    void SetUp() override
    {
        BeamSectionFlexure::SetUp();
        db_bm_flex_layers.clear();
        layout_ = bm_flex_layout{};
        std::snprintf(layout_.name, sizeof layout_.name, "%-32s", "GB");
        layout_.fy = 60.0;
    }
    void add_layer(int32_t index, int32_t count, int32_t face, double distance, double start, double end)
    {
        const auto row = static_cast<int32_t>(db_bm_flex_layers.size());
        if (layout_.layer_count == 0)
            layout_.first_layer = row;
        else
            db_bm_flex_layers[static_cast<size_t>(layout_.last_layer)].next = row;
        db_bm_flex_layers.push_back(bm_flex_layer{index, count, face, distance, start, end, -1});
        layout_.last_layer = row;
        ++layout_.layer_count;
    }
    bm_flex_layout layout_{};
};

TEST_F(BeamSectionLayout, BarsAtTheStationAndTheOutsideWarningOncePerMember)
{
    add_layer(n8, 2, 0, 2.5, 0.0, -100.0);
    add_layer(n5, 2, 1, 0.2, 0.0, -100.0);
    // Bottom tension: d = 24 - 2.5 = 21.5; Mn = 1.571 (60)(21.5 - 1.155) = 1,917.5 k-in.
    for (double x : {60.0, 180.0}) {
        const flexure_result r = design(100.0 * kip_ft, 12.0, 24.0, -1, 0.0, 0.0, &layout_, x);
        EXPECT_EQ(r.index, 0);
        EXPECT_EQ(r.count, 1);
        EXPECT_NEAR(r.As, 2.0 * area_of(n8), 1e-9);
        EXPECT_NEAR(r.Mn, rect_Mn(2.0 * area_of(n8), 12.0, 21.5), 1e-4 * r.Mn);
        EXPECT_NEAR(r.ratio, 2.0 * area_of(n8) / (12.0 * 21.5), 1e-9);
    }
    const std::vector<std::string> texts = warnings();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0],
              "Member B1: Rebar(s) falls outside the cross section. They are ignored in Capacity Calculation");
    EXPECT_EQ(layout_outside_warning_gate, 0);
}

TEST_F(BeamSectionLayout, NoBarAtTheStationAndMinimumSteel)
{
    add_layer(n4, 2, 0, 2.5, -25.0, -75.0);
    // x = 30 in lies before 25% of 240 in: no bar, capacity -99, no minimum-steel message.
    const flexure_result none = design(50.0 * kip_ft, 12.0, 24.0, -1, 0.0, 0.0, &layout_, 30.0);
    EXPECT_EQ(none.Mn, flexure_no_layout_bar);
    EXPECT_TRUE(warnings().empty());
    EXPECT_EQ(flags_, 0);

    // At 120 in: 2 #4 = 0.393 in^2 against As,min = 200 (12)(21.5)/60,000 = 0.86 in^2.
    const flexure_result low = design(50.0 * kip_ft, 12.0, 24.0, -1, 0.0, 0.0, &layout_, 120.0);
    EXPECT_NEAR(low.As, 2.0 * area_of(n4), 1e-9);
    EXPECT_NEAR(low.rho_min * 12.0 * 21.5, 0.86, 1e-9);
    EXPECT_NE(flags_ & flexure_flag_min_steel, 0);
    const std::vector<std::string> texts = warnings();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("Member B1 at ", 0), 0u) << texts[0];
    EXPECT_NE(texts[0].find(": Custom rebar layout does not meet min steel (As,min) per ACI requirements"),
              std::string::npos)
        << texts[0];
}


// Custom-layout warnings name the station in the current length unit (feet: x = 60 in is "5 ft")
// and are written once per member. ACI 318-99: 4 #10 + 2 #10 (7.60 in^2) exceed As,max =
// 0.75 rho_b (12)(21.5) = 0.75 (0.028507)(258) = 5.516 in^2. BS 8110: 2 #3 (0.221 in^2) fall short of
// 0.0013 (12)(24) = 0.374 in^2. ACI 318-11 has no maximum-steel warning (6 #10 pass silently).
TEST_F(BeamSectionLayout, CustomLayoutWarningsByCode)
{
    const double saved_factor = length_unit_factor;
    char saved_label[unit_label_size];
    std::memcpy(saved_label, units_labels[label_slot_lengths], sizeof saved_label);
    length_unit_factor = 12.0;
    std::snprintf(units_labels[label_slot_lengths], unit_label_size, "ft");

    struct row {
        int32_t code;
        bool heavy;
        const char* text;
        int32_t flags;
    };
    const row rows[] = {
        {1, true, "Member B1 at 5 ft: The rebar provided is more than Maximum Allowed by Code for a singly reinforced beam.",
         0},
        {4, false, "Member B1 at 5 ft: Custom rebar layout does not meet min steel (As,min) per code requirements",
         flexure_flag_min_steel},
        {12, false, "Member B1 at 5 ft: Custom rebar layout does not meet min steel (As,min) per ACI requirements",
         flexure_flag_min_steel},
        {16, true, nullptr, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.code);
        use_code(r.code);
        db_bm_flex_layers.clear();
        layout_.layer_count = 0;
        if (r.heavy) {
            add_layer(n10, 4, 0, 2.5, 0.0, -100.0);
            add_layer(n10, 2, 0, 5.0, 0.0, -100.0);
        } else {
            add_layer(n3, 2, 0, 2.5, 0.0, -100.0);
        }
        flags_ = 0;
        layout_min_steel_warning_gate = layout_max_steel_warning_gate = layout_outside_warning_gate = 1;
        clear_warning_log(current_warning_log());
        for (double x : {60.0, 180.0})
            design(50.0 * kip_ft, 12.0, 24.0, -1, 0.0, 0.0, &layout_, x);
        std::vector<std::string> texts = warnings();
        // The strain warning of the over-reinforced layout is not the subject here.
        texts.erase(std::remove_if(texts.begin(), texts.end(),
                                   [](const std::string& t) { return t.find("tensile strain") != std::string::npos; }),
                    texts.end());
        if (r.text != nullptr) {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0], r.text);
        } else {
            EXPECT_TRUE(texts.empty());
        }
        EXPECT_EQ(flags_ & ~flexure_flag_low_strain, r.flags);
    }
    EXPECT_NEAR(0.75 * 0.85 * 0.85 * 4.0 / 60.0 * 87.0 / 147.0 * 12.0 * 21.5, 5.516, 0.001);

    length_unit_factor = saved_factor;
    std::memcpy(units_labels[label_slot_lengths], saved_label, sizeof saved_label);
}

// 4 #10 at 2.5 in above the bottom (5.067 in^2, d = 21.5 in): c = 304,026 / (0.85 (4,000)(12)(0.85))
// = 8.767 in, net tensile strain 0.003 (21.5 - 8.767)/8.767 = 0.0043575. Between 0.004 and 0.005
// phi follows the strain: 0.65 + (0.0043575 - 0.002) 250/3 = 0.8465 (ACI 318-05 to -11),
// 0.48 + 83 (0.0043575) = 0.8417 (ACI 318-02); ACI 318-99 keeps 0.9. SBC 304-2007's limit is
// 0.005: phi stays 0.9 and the strain warning is written (foundation "Beam", frame "Member"; the
// floor program keeps the bit only; nothing during a frame redesign).
TEST_F(BeamSectionLayout, StrainBasedPhiAndStrainWarningByCodeAndProgram)
{
    add_layer(n10, 4, 0, 2.5, 0.0, -100.0);
    struct row {
        int32_t code, variant, redesign;
        double phi;
        const char* text;
        int32_t flags;
    };
    const row rows[] = {
        {16, 3, 0, 0.846458, nullptr, 0},
        {12, 3, 0, 0.846458, nullptr, 0},
        {2, 3, 0, 0.841672, nullptr, 0},
        {1, 3, 0, 0.9, nullptr, 0},
        {15, 3, 0, 0.9, "Beam B1: The tensile strain in steel is less than 0.005", flexure_flag_low_strain},
        {15, 2, 0, 0.9, "Member B1: The tensile strain in steel is less than 0.005", flexure_flag_low_strain},
        {15, 0, 0, 0.9, nullptr, flexure_flag_low_strain},
        {15, 2, 1, 0.9, nullptr, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "code " << r.code << " variant " << r.variant);
        product_variant_guard program(r.variant);
        use_code(r.code);
        conc_redesign_active = r.redesign;
        flags_ = 0;
        clear_warning_log(current_warning_log());
        const flexure_result f = design(300.0 * kip_ft, 12.0, 24.0, -1, 0.0, 0.0, &layout_, 120.0);
        conc_redesign_active = 0;
        EXPECT_NEAR(f.phi, r.phi, 2e-3);
        EXPECT_NEAR(f.Mn, 5403.8e3, 1e-3 * 5403.8e3);
        EXPECT_EQ(flags_, r.flags);
        const std::vector<std::string> texts = warnings();
        clear_warning_log(current_warning_log());
        if (r.text != nullptr) {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0], r.text);
        } else {
            EXPECT_TRUE(texts.empty());
        }
    }
}

// Only bottom bars at the station, top face in tension: the list is not empty, so the capacity
// is that of 2 #8 lying 2.5 in from the compressed face, not the missing-bar marker. Elastic bars:
// 0.85 f'c beta1 b c = As Es 0.003 (2.5 - c)/c, Mn = T (2.5 - beta1 c / 2), strain below 0.004.
TEST_F(BeamSectionLayout, BarsOfTheOtherFaceOnlyGiveTheirSmallCapacity)
{
    add_layer(n8, 2, 0, 2.5, 0.0, -100.0);
    const flexure_result r = design(20.0 * kip_ft, 12.0, 24.0, 1, 0.0, 0.0, &layout_, 120.0);
    const double As = 2.0 * area_of(n8), k = 0.85 * fc * beta1 * 12.0, e = As * 29.0e6 * 0.003;
    const double c = (-e + std::sqrt(e * e + 4.0 * k * e * 2.5)) / (2.0 * k);  // 1.736 in
    const double Mn = k * c * (2.5 - beta1 * c / 2.0);                         // 106 k-in
    EXPECT_NEAR(Mn, 106.1e3, 0.1e3);
    EXPECT_EQ(r.count, 1);
    EXPECT_NEAR(r.As, As, 1e-9);
    EXPECT_NEAR(r.ratio, As / (12.0 * 2.5), 1e-9);
    EXPECT_NEAR(r.Mn, Mn, 1e-3 * Mn);
    EXPECT_EQ(flags_, flexure_flag_low_strain);
}

// Over-reinforced layout, 4 #10 at 2.5 in and 2 #10 at 5 in above the bottom (7.60 in^2):
// c = 7.60 (60)/(3.4 (12)(0.85)) = 13.2 in, strain at d = 21.5 of 0.003 (8.3/13.2) = 0.0019, below
// 0.004: phi stays 0.9 and the strain message is written once over two stations. A layout of
// 801 bar layers passes the capacity routine's bar limit: count -1, capacity 99, one message.
TEST_F(BeamSectionLayout, StrainAndBarLimitMessagesOncePerMember)
{
    add_layer(n10, 4, 0, 2.5, 0.0, -100.0);
    add_layer(n10, 2, 0, 5.0, 0.0, -100.0);
    for (double x : {60.0, 180.0}) {
        const flexure_result r = design(300.0 * kip_ft, 12.0, 24.0, -1, 0.0, 0.0, &layout_, x);
        EXPECT_DOUBLE_EQ(r.phi, 0.9);
    }
    EXPECT_EQ(flags_, flexure_flag_low_strain);
    std::vector<std::string> texts = warnings();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Beam B1: The tensile strain in steel is less than 0.004(ACI 318 10.3.5)");

    db_bm_flex_layers.clear();
    layout_.layer_count = 0;
    for (int32_t i = 0; i < bar_state_capacity + 1; ++i)
        add_layer(n3, 1, 0, 2.5, 0.0, -100.0);
    flags_ = 0;
    clear_warning_log(current_warning_log());
    for (double x : {60.0, 180.0}) {
        const flexure_result r = design(100.0 * kip_ft, 12.0, 24.0, -1, 0.0, 0.0, &layout_, x);
        EXPECT_EQ(r.count, -1);
        EXPECT_EQ(r.Mn, flexure_too_many_bars);
    }
    EXPECT_NE(flags_ & flexure_flag_too_many_bars, 0);
    texts = warnings();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Beam B1: More than 200 bars not allowed.");
}

// Slab strip 120 x 12 in, bottom bars #5 at the rule's 3 in minimum spacing: the largest layer is
// trunc((120 - 3 - 0.625 + 3)/3) = 39 bars; d = 12 - 1.5 - 0.3125 = 10.1875 in and 50 k-ft need
// As = 1.099 in^2 by the closed form, which is the steel given. No message for strips.
TEST_F(BeamSectionFlexure, SlabStripTakesTheRequiredSteel)
{
    slab_strip_design = 1;
    rule_.rebar_ints[1] = n5;
    const double Mu = 50.0 * kip_ft;
    flexure_result r;
    beam_section_flexure_design(1, nullptr, Mu, 120.0, 12.0, 120.0, 120.0, 0.0, fy, fc, beta1, Ec, 0.0, 240.0,
                                &rule_, nullptr, "S1", nullptr, 0, &r.phi, &r.count, &r.index, &r.As_req, &r.As,
                                &r.ratio, &r.rho_max, &r.rho_min, &r.Mn, -1);
    slab_strip_design = 0;
    const double As = closed_form_As(Mu, 120.0, 10.1875);
    EXPECT_NEAR(As, 1.099, 0.001);
    EXPECT_NEAR(r.As_req, As, 1e-9);
    EXPECT_NEAR(r.As, As, 1e-9);
    EXPECT_EQ(r.index, n5);
    EXPECT_EQ(r.count, 39);
    EXPECT_TRUE(warnings().empty());
}

}  // namespace
