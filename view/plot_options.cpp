#include "view/plot_options.h"

#include "core/product_variant.h"

int32_t view_display_setting = 0;

void reset_view_display_setting()
{
    if (product_variant == 0 || product_variant == 1 || product_variant == 3)
        view_display_setting = 2;
}

void init_plot_options() {}
