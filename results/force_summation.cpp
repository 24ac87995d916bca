#include "results/force_summation.h"

force_summation_record force_summation_result{};
