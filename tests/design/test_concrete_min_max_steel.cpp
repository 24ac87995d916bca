// Minimum and maximum flexural steel of beam sections, checked against hand calculations.
// Section: bw 12 in, d 20 in, h 24 in (bw d = 240 in^2), f'c 4,000 psi unless stated.
#include <gtest/gtest.h>

#include "core/product_variant.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "design/concrete_min_max_steel.h"
#include "design/section_capacity.h"
#include "settings/global_params.h"

namespace {

struct steel_limits {
    double as_min, as_max, rho_min, rho_max;
};

class ConcreteMinMaxSteel : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_code_ = concrete_code;
        saved_kind_ = stress_block_kind;
        saved_floor_ = floor_in_3d;
        stress_block_kind = 250;
        floor_in_3d = 0;
    }
    void TearDown() override
    {
        concrete_code = saved_code_;
        stress_block_kind = saved_kind_;
        floor_in_3d = saved_floor_;
        set_concrete_code_factors();
    }

    // Frame program, code as given; rectangular unless the kind was changed.
    static steel_limits run(int32_t code, double fy, double fc, double beta1, int32_t side = -1,
                            double bf = 12.0, double hf = 0.0, double h = 24.0,
                            const void* element = nullptr)
    {
        concrete_code = code;
        set_concrete_code_factors();
        steel_limits r{};
        conc_as_min(1, element, 20.0, 12.0, bf, hf, h, fy, fc, beta1, 0.0, 0.0, &r.as_min, &r.as_max,
                    &r.rho_min, &r.rho_max, side);
        return r;
    }

    product_variant_guard frame_{2};

private:
    int32_t saved_code_ = 0;
    int32_t saved_kind_ = 0;
    int32_t saved_floor_ = 0;
};

TEST_F(ConcreteMinMaxSteel, MinimumAndMaximumByCode)
{
    // f'c 4,000 psi = 27.56 MPa; fy 60,000 psi = 413.69 MPa, 40,000 psi = 275.79 MPa.
    struct row {
        const char* what;
        int32_t code;
        double fy, fc, beta1;
        double as_min, rho_max;
    };
    const row rows[] = {
        // 3 sqrt(4000) = 189.7 < 200: 200 (240) / 60,000 = 0.8;
        // rho_max = 0.7 (0.85)(0.85)(4000/60000)(87/147) = 0.019955.
        {"ACI 318-11", 16, 60000.0, 4000.0, 0.85, 0.8, 0.0199548},
        // 3 sqrt(5000) = 212.1 > 200: 212.13 (240) / 60,000 = 0.8485.
        {"ACI 318-11 f'c 5000", 16, 60000.0, 5000.0, 0.80, 0.8485281, 0.7 * 0.85 * 0.80 * 5000.0 / 60000.0 * 87.0 / 147.0},
        // 0.75 rho_b = 0.75 (0.028507) = 0.021380.
        {"ACI 318-99", 1, 60000.0, 4000.0, 0.85, 0.8, 0.0213801},
        // 0.6 (240) / 275.79 = 0.5221 > 0.0015 (240) = 0.36; rho_max = 0.275 (0.85) 4000/40000.
        {"EC 2 formula", 5, 40000.0, 4000.0, 0.8, 0.5221326, 0.023375},
        // 0.6 (240) / 413.69 = 0.348 < 0.36.
        {"EC 2 floor", 5, 60000.0, 4000.0, 0.8, 0.36, 0.275 * 0.85 * 4000.0 / 60000.0},
        // fctm = 0.30 (27.56)^(2/3) = 2.737 MPa = 397.0 psi; 0.26 (397.0)(240)/60,000 = 0.4129.
        {"EN 1992", 13, 60000.0, 4000.0, 0.8, 0.4128845, 0.275 * 4000.0 / 60000.0},
        // 0.2 sqrt(27.56)(12)(24)/413.69 = 0.7310; alpha1 = 0.8087, beta1 = 0.9011,
        // (4000/1.538)/(60000/1.176) = 0.050975, 700/1113.69 = 0.62854: rho_max = 0.023347.
        {"CSA A23.3-04", 14, 60000.0, 4000.0, 0.9011, 0.7309525, 0.0233471},
        // fy at the limit: 0.0024 (12)(24) = 0.6912; rho_max = 0.211 (4000/36260).
        {"BS 8110 at 36,260", 4, 36260.0, 4000.0, 0.9, 0.6912, 0.211 * 4000.0 / 36260.0},
        {"BS 8110 above", 4, 60000.0, 4000.0, 0.9, 0.0013 * 288.0, 0.211 * 4000.0 / 60000.0},
        // 0.22 (24/20)^2 (0.6 sqrt(27.56) = 3.150 MPa) / 413.69 = 0.0024122 of bw d: 0.5789 in^2.
        // gamma = 0.85 - 0.007 (27.56 - 28) = 0.853, held at 0.85:
        // rho_max = 0.85 (0.68)(0.85)(4000/60000)(87/147) = 0.019385.
        {"AS 3600", 8, 60000.0, 4000.0, 0.85, 0.5789144, 0.0193846},
        // f'c 6,000 psi = 41.34 MPa: gamma = 0.85 - 0.007 (13.34) = 0.75662;
        // rho_max = 0.75662 (0.68)(0.85)(0.1)(87/147) = 0.025883.
        // As,min = 0.22 (1.44)(0.6 sqrt(41.34))/413.69 (240) = 0.70902.
        {"AS 3600 f'c 6000", 8, 60000.0, 6000.0, 0.75, 0.7090224, 0.0258826},
        // 0.85 (240)/413.69 = 0.49313; 0.36 (4000)/(0.87 (60,000)) = 0.027586,
        // 700/(1100 + 0.87 (413.69)) = 0.47948: rho_max = 0.013227.
        {"IS 456", 7, 60000.0, 4000.0, 0.85, 0.4931253, 0.0132271},
        // sqrt(27.56)(240)/(4 (413.69)) = 0.76141; alpha1 = 0.85 + 0.004 (27.44), held at 0.85:
        // rho_max = 0.75 (0.85)(0.85)(4000/60000)(87/147) = 0.021380.
        {"NZS 3101", 9, 60000.0, 4000.0, 0.85, 0.7614089, 0.0213801},
        // f'c 10,000 psi = 68.9 MPa: alpha1 = 0.85 - 0.004 (13.9) = 0.7944; beta1 0.65:
        // rho_max = 0.75 (0.7944)(0.65)(10000/60000)(87/147) = 0.038200;
        // As,min = sqrt(68.9)(240)/(4 (413.69)) = 1.20389.
        {"NZS 3101 f'c 10000", 9, 60000.0, 10000.0, 0.65, 1.2038931, 0.0382001},
        // 0.22 sqrt(27.56)(240)/413.69 = 0.67004;
        // rho_max = 0.75 (0.8)(0.85)(0.85)(4000/60000)(600/1013.69) = 0.017106.
        {"NTC-DF", 10, 60000.0, 4000.0, 0.85, 0.6700398, 0.0171059},
        // sqrt(27.56)/4 = 1.312 < 1.4: 1.4 (240)/413.69 = 0.81221;
        // rho_max = 0.85 (0.85)(4000/60000)(3/8) = 0.018063.
        {"SBC 304", 15, 60000.0, 4000.0, 0.85, 0.8122063, 0.0180625},
        // CSA-94 with gamma_c 1.669: alpha1 0.80866, beta1 0.9,
        // (4000/1.669)/(60000/1.176) = 0.046974, 0.62854: rho_max = 0.021488.
        {"CSA A23.3-94", 6, 60000.0, 4000.0, 0.9, 0.7309525, 0.0214883},
        // No code: the default minimum, no maximum.
        {"no code", 11, 60000.0, 4000.0, 0.85, 0.8, 0.0},
        {"unknown code", 17, 60000.0, 4000.0, 0.85, 0.8, 0.0},
        // No steel strength: no limits rather than infinities.
        {"fy 0", 16, 0.0, 4000.0, 0.85, 0.0, 0.0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const steel_limits s = run(r.code, r.fy, r.fc, r.beta1);
        EXPECT_NEAR(s.as_min, r.as_min, 1e-5);
        EXPECT_NEAR(s.rho_min, r.as_min / 240.0, 1e-7);
        if (r.rho_max >= 0.0) {
            EXPECT_NEAR(s.rho_max, r.rho_max, 1e-6);
            EXPECT_NEAR(s.as_max, r.rho_max * 240.0, 1e-4);
        }
    }
}

TEST_F(ConcreteMinMaxSteel, FoundationProgramUsesItsOwnCode)
{
    product_variant_guard foundation(3);
    const int32_t saved = global_params.fnd_concrete_code;
    global_params.fnd_concrete_code = 4;  // BS 8110, while the frame code asks for ACI
    concrete_code = 16;
    double as_min = 0, as_max = 0, rho_min = 0, rho_max = 0;
    conc_as_min(1, nullptr, 20.0, 12.0, 12.0, 0.0, 24.0, 60000.0, 4000.0, 0.85, 0.0, 0.0, &as_min,
                &as_max, &rho_min, &rho_max, -1);
    global_params.fnd_concrete_code = saved;
    EXPECT_NEAR(as_min, 0.0013 * 288.0, 1e-9);
}

TEST_F(ConcreteMinMaxSteel, FlangeInTensionWidensTheMinimum)
{
    // T-beam, bf 60 in, bw 12 in, top tension: 3 sqrt(4000) min(60, 24)(20)/60,000 = 1.5179
    // when the member is a floor member linked to a slab; otherwise the web rule's 0.8.
    stress_block_kind = 253;
    const int32_t linked[2] = {5, -1};
    const int32_t unlinked[2] = {-1, -1};
    struct row {
        const char* what;
        int32_t code, variant, in_3d, side;
        const int32_t* slabs;
        double as_min;
    };
    const row rows[] = {
        {"floor program, linked", 16, 0, 0, 1, linked, 1.5178933},
        {"3D frame with floor model", 16, 2, 1, 1, linked, 1.5178933},
        {"no slab link", 16, 0, 0, 1, unlinked, 0.8},
        {"bottom tension", 16, 0, 0, -1, linked, 0.8},
        {"foundation program", 16, 3, 0, 1, linked, 0.8},
        // SBC: sqrt(27.56)/4 (24)(20)/413.69 = 1.52282, without the 1.4 floor; unlinked 0.81221.
        {"SBC, linked", 15, 0, 0, 1, linked, 1.5228177},
        {"SBC, no slab link", 15, 0, 0, 1, unlinked, 0.8122063},
        // A code with its own row keeps it: IS 456 0.85 (240)/413.69.
        {"IS 456, linked", 7, 0, 0, 1, linked, 0.4931253},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        product_variant_guard variant(r.variant);
        floor_in_3d = r.in_3d;
        const int32_t saved = global_params.fnd_concrete_code;
        global_params.fnd_concrete_code = r.code;
        const steel_limits s = run(r.code, 60000.0, 4000.0, 0.85, r.side, 60.0, 5.0, 24.0, r.slabs);
        global_params.fnd_concrete_code = saved;
        EXPECT_NEAR(s.as_min, r.as_min, 1e-6);
        EXPECT_NEAR(s.rho_min, r.as_min / 240.0, 1e-8);
    }
}

TEST_F(ConcreteMinMaxSteel, FlangedMaximumBalancesTheCompressionZone)
{
    // ACI 318-11, bf 48, bw 12, d 20: a = 0.85 (20)(87/147) = 10.061 in; As = 0.7 (0.85)(4000) zone / 60,000.
    stress_block_kind = 253;
    // Flange (hf 4) in compression: zone 48 (4) + 12 (10.061 - 4) = 264.73 in^2: As = 10.501.
    steel_limits s = run(16, 60000.0, 4000.0, 0.85, -1, 48.0, 4.0);
    EXPECT_NEAR(s.as_max, 10.501143, 1e-5);
    EXPECT_NEAR(s.rho_max, 10.501143 / 240.0, 1e-7);
    // Top tension, web below the flange 20 in deep > a: the web alone, as a rectangle: 4.789.
    s = run(16, 60000.0, 4000.0, 0.85, 1, 48.0, 4.0);
    EXPECT_NEAR(s.as_max, 4.789143, 1e-5);
    // Top tension, hf 16: web 8 in < a: zone 12 (8) + 48 (2.061) = 194.94 in^2: As = 7.7326.
    s = run(16, 60000.0, 4000.0, 0.85, 1, 48.0, 16.0);
    EXPECT_NEAR(s.as_max, 7.732571, 1e-5);
}

TEST_F(ConcreteMinMaxSteel, FlangedMaximumUnderOtherCodes)
{
    // bf 48, bw 12, d 20, h 24, f'c 4,000 psi, fy 60,000 psi.
    // CSA: alpha1 = 0.85 - 0.0015 (27.56) = 0.80866; c = 700/(700 + 413.69) d = 12.571 in;
    // block beta1 c = 0.9 (12.571) = 11.3138 in; As = alpha1 (f'c/gamma_c) zone / (fy/gamma_s).
    // Top tension with hf 16: web 8 in below the flange, zone 12 (8) + width (3.3138).
    // BS 8110: block 0.9 (0.5 d) = 9 in, hf 4, zone 48 (4) + 12 (5) = 252 in^2;
    // As = 0.67 (4000)/1.5 (252)/(60,000/1.05) = 7.8792.
    struct row {
        const char* what;
        int32_t code, kind, side;
        double hf, beta1, as_max;
    };
    const row rows[] = {
        // 2.5 bw = 30 in: zone 195.413; 0.80866 (4000/1.538)(195.413)/(60,000/1.176) = 8.0552.
        {"CSA-04 T, top tension, flange capped", 14, 253, 1, 16.0, 0.9, 8.0552453},
        // 1.5 bw = 18 in: zone 155.648: 6.4161.
        {"CSA-04 L, top tension, flange capped", 14, 252, 1, 16.0, 0.9, 6.4160597},
        // CSA-94 keeps the whole 48 in: zone 255.061; gamma_c 1.669: 9.6888.
        {"CSA-94 T, top tension", 6, 253, 1, 16.0, 0.9, 9.6887768},
        // Flange in compression is not capped: 48 (4) + 12 (7.3138) = 279.765: 11.5324.
        {"CSA-04 T, bottom tension", 14, 253, -1, 4.0, 0.9, 11.5323888},
        {"BS 8110 T, bottom tension", 4, 253, -1, 4.0, 0.9, 7.8792},
        // Flange hf 4 in compression in every row below: zone 48 (4) + 12 (block - 4).
        // EN 1992: block 0.8 (0.45 d) = 7.2 in, zone 230.4; 0.275 over 0.36 is f'c/1.5 on fy/1.15:
        // As = 0.76389 (4000/60000)(230.4) = 11.7333.
        {"EN 1992 T, bottom tension", 13, 253, -1, 4.0, 0.8, 11.733333},
        // IS 456: xu = 700 (20)/(1100 + 0.87 (413.69)) = 9.5896 in, zone 259.076;
        // As = 0.36 (4000)(259.076)/(0.87 (60,000)) = 7.1469.
        {"IS 456 L, bottom tension", 7, 252, -1, 4.0, 0.85, 7.146916},
        // NTC-DF: c = 600/1013.69 (20) = 11.838 in, block 0.85 c = 10.0623 in, zone 264.747;
        // As = 0.75 (0.8)(0.85)(4000)(264.747)/60,000 = 9.0014.
        {"NTC-DF T, bottom tension", 10, 253, -1, 4.0, 0.85, 9.001405},
        // AS 3600: gamma 0.85, block 0.85 (87/147)(20) = 10.0612 in, zone 264.735;
        // As = 0.68 (0.85)(4000)(264.735)/60,000 = 10.2011.
        {"AS 3600 T, bottom tension", 8, 253, -1, 4.0, 0.85, 10.201110},
        // SBC: block 0.85 (0.375)(20) = 6.375 in, zone 220.5; As = 0.85 (4000)(220.5)/60,000 = 12.495.
        {"SBC T, bottom tension", 15, 253, -1, 4.0, 0.85, 12.495},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        stress_block_kind = r.kind;
        const steel_limits s = run(r.code, 60000.0, 4000.0, r.beta1, r.side, 48.0, r.hf);
        // BS 8110's 0.211 stands for 0.67 (0.45)(1.05)/1.5 = 0.21105.
        EXPECT_NEAR(s.as_max, r.as_max, 1e-3 * r.as_max);
        EXPECT_NEAR(s.rho_max, s.as_max / 240.0, 1e-9);
    }
}

}  // namespace
