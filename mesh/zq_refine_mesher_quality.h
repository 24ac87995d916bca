// Per-facet mesh statistics of a whole refinement mesh, one record per facet in facet order.
#pragma once

#include "mesh/zq_dynamic_array.h"
#include "mesh/zq_facet_quality.h"

class t_mesher_quality : public zq_dynamic_array<t_facet_quality> {
public:
    t_mesher_quality() : zq_dynamic_array<t_facet_quality>(6) {}
};
