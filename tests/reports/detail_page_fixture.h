// A foundation model at its start-up state with the report fonts, feet and inches, one solved
// strength combination and a detail request, and the page drawn on a recording DC.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "app/drawing_resources.h"
#include "core/product_variant.h"
#include "model/design_rules.h"
#include "model/fnd_definitions.h"
#include "model/material_tables.h"
#include "platform/testing_record.h"
#include "reports/detail_report_page.h"
#include "reports/detail_request.h"
#include "reports/unity_text.h"
#include "settings/global_params.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_selection.h"

class detail_page_test : public fnd_state_test {
protected:
    std::unique_ptr<detail_request> request_ = std::make_unique<detail_request>();
    product_variant_guard variant_{3};
    int32_t height_ = -1;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        create_fonts();
        units_selection.consistent_units = 0;
        units_selection.lengths = 0;     // ft
        units_selection.dimensions = 0;  // in
        units_selection.forces = 0;      // kips
        units_selection.moments = 0;     // k-ft
        units_selection.weight_densities = 0;  // k/ft^3
        refresh_unit_labels();
        fnd_LC_count = 2;
        fnd_LC_data[0].solve = 1;
        fnd_LC_data[0].service = 1;
        fnd_LC_data[1].solve = 1;
        fnd_LC_data[1].service = 0;
        global_params.fnd_concrete_code = 16;
        current_detail = request_.get();
    }
    void TearDown() override
    {
        current_detail = nullptr;
        delete_fonts();
        fnd_state_test::TearDown();
    }

    // Draws the page of the current request on a fresh recording DC and keeps its record.
    const plat_dc_record& draw(int32_t left = 0, int32_t top = 0, int32_t right = 0)
    {
        plat_recording_dc rec = plat_create_recording_dc(700, 1400);
        height_ = -1;
        detail_report_page(rec.dc, &height_, left, top, right);
        record_ = rec.record;
        plat_delete_recording_dc(rec);
        return *record_;
    }

    bool drawn(const std::string& text) const { return record_ && record_->find(text) != nullptr; }
    const plat_text_run& run(const std::string& text) const
    {
        const plat_text_run* found = record_->find(text);
        EXPECT_NE(found, nullptr) << "not drawn: " << text;
        static const plat_text_run none{};
        return found ? *found : none;
    }
    // The first value drawn on the same line as the label, right of it.
    std::string value_right_of(const std::string& label) const
    {
        const plat_text_run& l = run(label);
        const plat_text_run* best = nullptr;
        for (const plat_text_run& r : record_->texts)
            if (r.y == l.y && r.x > l.x && (!best || r.x < best->x))
                best = &r;
        return best ? best->text : std::string("<none>");
    }

    std::shared_ptr<const plat_dc_record> record_;
};
