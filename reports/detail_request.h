// The record behind one "Beam Detail" window: the element it shows, its bitmap and scroll state,
// the diagram grid the page renderer writes, and the window's copy of the report option sets.
// The page renderer and the report blocks read the record of the window being served through
// `current_detail`.
#pragma once

#include "platform/windows.h"
#include "settings/detail_option_sets.h"

#include <cstdint>

// Element kinds of the foundation program.
constexpr int32_t detail_kind_fnd_beam = 0;
constexpr int32_t detail_kind_fnd_beam_alt = 1;
constexpr int32_t detail_kind_free_cut = 2;
constexpr int32_t detail_kind_strip = 3;
constexpr int32_t detail_kind_strip_cut = 4;
constexpr int32_t detail_kind_pedestal = 5;
constexpr int32_t detail_kind_pile_cap = 105;
constexpr int32_t detail_kind_retaining_wall = 106;

struct detail_request {
    HDC mem_dc = nullptr;
    HBITMAP bitmap = nullptr;
    int32_t kind = 0;
    int32_t index = 0;
    int32_t lc = 0;
    int32_t by_combination = 0;
    int32_t floor = 0;
    int32_t category = 0;
    int32_t content_width = 0;
    int32_t content_height = 0;
    int32_t client_width = 0;
    int32_t client_height = 0;
    int32_t scroll_x = 0;
    int32_t scroll_y = 0;
    int32_t bitmap_width = 0;
    int32_t bitmap_height = 0;
    int32_t diagram_x[4] = {};
    int32_t diagram_y[5] = {};
    double category_factors[22] = {};
    double station_rows[11][210] = {};
    kz_detail_option_set kz_detail_options;
    tlr_detail_option_set tlr_detail_options;
    fnd_report_option_block fnd_report_options;
};

// The record of the detail window being served; null outside a detail window's messages.
extern detail_request* current_detail;
