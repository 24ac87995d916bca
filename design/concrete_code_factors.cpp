#include "design/concrete_code_factors.h"

#include "app/product_variant.h"
#include "design/concrete_code.h"

int32_t fnd_concrete_code = 0;
double concrete_gamma_c = 1.0;

void set_concrete_code_factors()
{
    const int32_t code = product_variant == 3 ? fnd_concrete_code : concrete_code;
    switch (code) {
    case 4:
    case 5:
    case 7:
    case 13:
        concrete_gamma_c = 1.5;
        break;
    case 6:
        concrete_gamma_c = 1.669;
        break;
    case 14:
        concrete_gamma_c = 1.538;
        break;
    default:
        concrete_gamma_c = 1.0;
        break;
    }
}
