// The program being run: 0 floor framing, 1 2D frame, 2 3D frame, 3 foundation.
#pragma once

#include <cstdint>

extern int32_t product_variant;

// Sets the variant for the life of one call and restores the previous one.
class product_variant_guard {
public:
    explicit product_variant_guard(int32_t variant) : saved_(product_variant) { product_variant = variant; }
    ~product_variant_guard() { product_variant = saved_; }
    product_variant_guard(const product_variant_guard&) = delete;
    product_variant_guard& operator=(const product_variant_guard&) = delete;

private:
    int32_t saved_;
};
