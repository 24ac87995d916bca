#include "files/model_clearing.h"

namespace {

model_clear_function clear_function = nullptr;

}  // namespace

model_clear_function set_model_clear_function(model_clear_function function)
{
    const model_clear_function previous = clear_function;
    clear_function = function;
    return previous;
}

void clear_model_before_store()
{
    if (clear_function)
        clear_function();
}
