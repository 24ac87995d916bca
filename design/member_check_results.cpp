#include "design/member_check_results.h"

member_check_table unity_results;
member_check_table cf_unity_results;
member_check_table alum_unity_results;
member_check_table wood_unity_results;

int32_t quiet_design_pass = 0;
double current_asif = 1.0;

int32_t section_class = 0;
double qs_factor = 1.0;
double qa_factor = 1.0;
int32_t flange_bending_class = 0;
int32_t web_bending_class = 0;
int32_t flange_compression_class = 0;
int32_t web_compression_class = 0;
double design_fy = 0.0;

double unbraced_length_y = 0.0, unbraced_length_z = 0.0, wood_k_yy = 1.0, wood_k_zz = 1.0;
double wood_le_d_yy = 0.0, wood_le_d_zz = 0.0;

const std::vector<member_check_record>* check_records(const member_check_table& table, int32_t combination)
{
    if (combination < 0 || static_cast<size_t>(combination) >= table.size())
        return nullptr;
    return &table[static_cast<size_t>(combination)];
}

// The code checks are not in the program yet: each pass keeps the record the member has.
void perform_steel_design(int32_t) {}
void perform_aluminum_design(int32_t) {}
void cf_design(int32_t) {}
void wood_design(int32_t) {}

// Without the unbraced segments the factor is the uniform-moment value.
double moment_gradient_factor(int32_t, int32_t, const int32_t*, int32_t, int32_t)
{
    return 1.0;
}
