#include "app/load_category_order.h"

namespace {

// List positions of categories 39 to 58; the others keep their number.
const int permuted_position[20] = {41, 42, 53, 54, 51, 52, 39, 40, 43, 44,
                                   45, 46, 47, 48, 49, 50, 56, 57, 58, 55};

} // namespace

int category_list_position(int category)
{
    if (category > 64)
        return 0;
    if (category >= 39 && category <= 58)
        return permuted_position[category - 39];
    return category;
}

int category_at_list_position(int position)
{
    if (position > 64)
        return 0;
    if (position >= 39 && position <= 58)
        for (int i = 0; i < 20; i++)
            if (permuted_position[i] == position)
                return 39 + i;
    return position;
}
