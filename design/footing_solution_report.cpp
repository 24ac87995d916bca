#include "design/footing_solution_report.h"

// Nothing is drawn yet and the record keeps the values the design left.
int32_t footing_solution_report(HDC, footing_solution*, const int32_t*, int32_t)
{
    return 0;
}
