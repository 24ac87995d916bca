// The bar size table of the running program's rebar set.
#pragma once

// Builds the table for the current rebar set. No table is kept yet, so there is nothing to build.
void init_rebar_data();
