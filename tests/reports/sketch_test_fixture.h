// A recording DC with the program's fonts and pens for the report diagrams and sketches, in
// kip-inch units, with the globals the drawings read put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/drawing_resources.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "platform/testing_core.h"
#include "platform/testing_record.h"
#include "reports/detail_request.h"
#include "settings/fnd_mesh_settings.h"
#include "units/unit_factors.h"
#include "view/drawing_primitives.h"

class sketch_test : public ::testing::Test {
protected:
    plat_test_session session_;
    plat_recording_dc page_{};
    detail_request request_;
    detail_request* saved_detail_ = current_detail;
    int32_t saved_variant_ = product_variant;
    int32_t saved_decimals_ = browsedecimal;
    double saved_threshold_ = small_value_threshold;

    void SetUp() override
    {
        create_pens_brushes();
        create_fonts();
        reset_unit_factors();
        product_variant = 3;
        browsedecimal = 2;
        small_value_threshold = 1e-8;
        current_detail = &request_;
        page_ = plat_create_recording_dc(800, 900);
    }
    void TearDown() override
    {
        plat_delete_recording_dc(page_);
        delete_fonts();
        delete_pens_brushes();
        reset_unit_factors();
        current_detail = saved_detail_;
        product_variant = saved_variant_;
        browsedecimal = saved_decimals_;
        small_value_threshold = saved_threshold_;
    }

    HDC dc() const { return page_.dc; }
    const plat_dc_record& record() const { return *page_.record; }
    std::vector<std::string> texts() const { return record().text_list(); }
    bool drew(const std::string& text) const { return record().find(text) != nullptr; }
    int count_of(const std::string& text) const
    {
        const auto all = texts();
        return static_cast<int>(std::count(all.begin(), all.end(), text));
    }
    // Lines drawn in the colour given.
    std::vector<plat_line_run> lines_in(COLORREF colour) const
    {
        std::vector<plat_line_run> out;
        for (const plat_line_run& l : record().lines)
            if (l.colour == colour)
                out.push_back(l);
        return out;
    }
    std::vector<plat_fill_run> fills_in(COLORREF colour) const
    {
        std::vector<plat_fill_run> out;
        for (const plat_fill_run& f : record().fills)
            if (f.colour == colour)
                out.push_back(f);
        return out;
    }
    int text_height(HFONT font) const
    {
        SelectObject(page_.dc, font);
        TEXTMETRIC tm{};
        GetTextMetrics(page_.dc, &tm);
        return tm.tmHeight;
    }
    int line_height(HFONT font) const
    {
        SelectObject(page_.dc, font);
        TEXTMETRIC tm{};
        GetTextMetrics(page_.dc, &tm);
        return tm.tmHeight + tm.tmExternalLeading;
    }
};
