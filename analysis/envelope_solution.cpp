#include "analysis/envelope_solution.h"

#include "model/result_records.h"

void envelope_solution()
{
    for (env_drift& record : env_drift_data)
        init_env_drift(&record);
}
