// Mesh statistics of one facet.
#pragma once

#include <cstdint>

struct t_facet_quality {
    int32_t facet_id = -1;
    int32_t vertex_count = 0;
    int32_t edge_count = 0;
    int32_t cell_count = 0;
    int32_t good = 0;
    int32_t degeneration = 0;
    int32_t non_convex = 0;
    int32_t small_angle = 0;
    int32_t big_angle = 0;
    int32_t big_ratio = 0;
    int32_t hard_valence[10] = {};  // counter k - 1 for k incident edges, 1 <= k <= 9; counter 9 otherwise
    int32_t free_valence[10] = {};

    void assign(const t_facet_quality& other) { *this = other; }
    // Adds another facet's counts (the facet id stays).
    void add(const t_facet_quality& q)
    {
        vertex_count += q.vertex_count;
        edge_count += q.edge_count;
        cell_count += q.cell_count;
        good += q.good;
        degeneration += q.degeneration;
        non_convex += q.non_convex;
        small_angle += q.small_angle;
        big_angle += q.big_angle;
        big_ratio += q.big_ratio;
        for (int32_t k = 0; k < 10; ++k) {
            hard_valence[k] += q.hard_valence[k];
            free_valence[k] += q.free_valence[k];
        }
    }
};
