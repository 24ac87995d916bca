// A four-pile cap at point C1 (12 in square piles four diameters apart, a 30 in cap with an
// 18 x 18 in pedestal) in kip-inch units under ACI 318-11, its fixed results record, the fonts
// and pens of the program, a frame with its MDI client, a detail request naming the cap and an
// off-screen page to draw on. The texts drawn are collected while `collect` runs.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "reports/detail_request.h"
#include "reports/report_text.h"
#include "tests/design/element_design_fixture.h"
#include "tests/reports/report_print_fixture.h"
#include "units/unit_factors.h"
#include "view/view_helpers.h"

class pile_cap_report_test : public element_design_test {
protected:
    plat_test_session session_;
    scratch_folder folder_;
    print_environment environment_;
    detail_request request_;
    HDC dc_ = nullptr;
    HBITMAP page_ = nullptr;
    HGDIOBJ old_page_ = nullptr;
    std::vector<drawn_text> texts_;

    static constexpr int32_t page_width = 800, page_height = 3000;

    void SetUp() override
    {
        element_design_test::SetUp();
        reset_unit_factors();
        place_four_pile_cap();
        pile_cap_def& cap = fnd_pilecap_defs[0];
        cap.min_steel_ratio = 0.0018;
        cap.max_steel_ratio = 0.01;
        cap.axial_reduction = cap.shear_reduction = 1.0;
        fnd_pile_defs[0].comp_capacity = 100.0;
        fnd_pile_defs[0].ten_capacity = 40.0;
        fnd_pile_defs[0].shear_capacity = 10.0;
        std::snprintf(fnd_pile_defs[0].label, sizeof fnd_pile_defs[0].label, "%-32s", "P12");
        pile_cap_results.clear();
        pile_cap_results.resize(1);
        pile_cap_record& r = results();
        r.point = fnd_point_supports[0].point;
        r.pile_count = 4;
        r.plan[0] = r.plan[1] = 78.0;  // length unit: inches
        r.bottom_depth = 26.0;
        r.pile_depth = 27.0;
        r.lc.resize(static_cast<size_t>(fnd_LC_count));
        r.lc[0] = std::make_unique<pilecap_pile_LC_result>();

        request_.kind = detail_kind_pile_cap;
        request_.index = 0;
        current_detail = &request_;
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        page_ = create_dib_section(screen, page_width, page_height);
        ReleaseDC(nullptr, screen);
        old_page_ = SelectObject(dc_, page_);
        clear_page();
    }
    void TearDown() override
    {
        drawn_text_log = nullptr;
        current_detail = nullptr;
        SelectObject(dc_, old_page_);
        DeleteObject(page_);
        DeleteDC(dc_);
        pile_cap_results.clear();
        element_design_test::TearDown();
    }

    static pile_cap_record& results() { return pile_cap_results[0]; }
    pilecap_report_option_set& options() { return request_.fnd_report_options.pilecap_report_options; }

    void clear_page()
    {
        RECT all{0, 0, page_width, page_height};
        FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetBkMode(dc_, TRANSPARENT);
    }
    // Runs the drawing with the text log on; the texts drawn replace texts_.
    void collect(const std::function<void()>& draw)
    {
        texts_.clear();
        drawn_text_log = &texts_;
        draw();
        drawn_text_log = nullptr;
    }
    const drawn_text* find(const std::string& text, size_t from = 0) const
    {
        for (size_t k = from; k < texts_.size(); ++k)
            if (texts_[k].text == text)
                return &texts_[k];
        return nullptr;
    }
    int32_t count(const std::string& text) const
    {
        int32_t n = 0;
        for (const drawn_text& t : texts_)
            n += t.text == text;
        return n;
    }
    // The texts whose centre lies on x (within a unit), in drawing order.
    std::vector<std::string> centred_on(int32_t x) const
    {
        std::vector<std::string> out;
        for (const drawn_text& t : texts_) {
            const int32_t centre = t.x + t.width / 2;
            if (centre >= x - 1 && centre <= x + 1)
                out.push_back(t.text);
        }
        return out;
    }
    std::string png(const char* name) const { return (std::filesystem::temp_directory_path() / name).string(); }
};
