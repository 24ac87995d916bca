#include "design/code_factors.h"

#include <cstring>
#include <initializer_list>

#include "settings/global_params.h"

char csa_clauses[clause_rows][10];
char bs5950_clauses[clause_rows][12];
char is800_1998_clauses[clause_rows][10];
char is800_2007_clauses[clause_rows][12];
char env1993_clauses[clause_rows][10];
char en1993_clauses[clause_rows][10];
char nzs3404_clauses[clause_rows][12];
char as4100_clauses[clause_rows][12];
char aisc360_clauses[clause_rows][10];
char lrfd_tube_clauses[clause_rows][10];
char cf_clauses[clause_rows][10];
char aluminum_clauses[clause_rows][10];

namespace {

template <size_t width>
void write_clauses(char (&table)[clause_rows][width], std::initializer_list<const char*> names)
{
    int32_t k = 1;
    for (const char* name : names) {
        std::strncpy(table[k], name, width - 1);
        table[k][width - 1] = '\0';
        ++k;
    }
}

}  // namespace

void code_clause_table(int32_t all)
{
    write_clauses(csa_clauses, {"13_3_1", "13_8_1a", "13_8_1b", "13_8_1c", "13_9a", "13_9b", "13_8_2a", "13_8_2b",
                                "13_8_2c", "13_8_2", "13_2"});
    const int32_t steel = global_params.steel_code;
    if (steel == 71 || steel == 72) {
        std::memset(csa_clauses, ' ', sizeof csa_clauses);
        csa_clauses[0][0] = '\0';
        write_clauses(csa_clauses, {"13_3", "13_8_3a", "13_8_3b", "13_8_3c", "13_9a", "13_9b", "13_8_2a", "13_8_2b",
                                    "13_8_2c", "13_8_2", "13_2"});
    }
    if (!all)
        return;
    write_clauses(bs5950_clauses, {"4.6", "4.7", "4.8.2.2", "4.8.3.2", "4.8.3.3.1a", "4.8.3.3.1b", "H.3.3.1a",
                                   "H.3.3.1b", "H.3.3.2a", "H.3.3.2b", "H.3.4.1a", "H.3.4.1b", "H.3.4.2a", "H.3.4.2b",
                                   "4.3.6", "4.2.5.3"});
    write_clauses(is800_1998_clauses, {"IN6.2", "IN4.1", "IN7.1.2", "IN5.1", "IN7.1.1a", "IN7.1.1b", "IN7.1.4"});
    write_clauses(is800_2007_clauses, {"IN6.1", "IN8.2", "IN9.3.1.1a", "IN9.3.1.1b", "IN9.3.1.3", "IN9.3.2.1",
                                       "IN7.1.2", "IN9.3.2.2a", "IN9.3.2.2b"});
    write_clauses(env1993_clauses, {"EN5_4_3", "EN5_5_2", "EN5_5_3", "EN5_4_8_1", "EN5_4_8_2", "EN5_4_8_3",
                                    "EN5_4_4", "EN5_5_4_1", "EN5_5_4_2", "EN5_5_4_3", "EN5_5_4_4", "EN5_5_4_5",
                                    "EN5_5_4_6", "EN5_6_7_2"});
    write_clauses(en1993_clauses,
                  {"EN6_5", "EN6_31", "EN6_41", "EN6_42", "EN6_43", "EN6_54", "EN6_5", "EN6_61", "EN6_62"});
    write_clauses(nzs3404_clauses, {"NZ8_3_2C", "NZ8_3_3C", "NZ8_3_4C", "NZ8_4_2_2Z", "NZ8_4_2_2Y", "NZ8_4_4_1",
                                    "NZ8_4_5_1", "NZ8_3_2T", "NZ8_3_3T", "NZ8_3_4T", "NZ8_4_4_2", "NZ8_4_5_2", "NZ6_2",
                                    "NZ6_3", "NZ7_2"});
    write_clauses(as4100_clauses, {"AS8_3_2C", "AS8_3_3C", "AS8_3_4C", "AS8_4_2_2Z", "AS8_4_2_2Y", "AS8_4_4_1",
                                   "AS8_4_5_1", "AS8_3_2T", "AS8_3_3T", "AS8_3_4T", "AS8_4_4_2", "AS4_5_2", "AS6_1",
                                   "AS7_1"});
    write_clauses(aisc360_clauses, {"H1-1a", "H1-1b", "H3-6", "H2-1"});
    write_clauses(lrfd_tube_clauses, {"HSS 7.1-1", "HSS 7.1-2", "HSS 7.2-1"});
    write_clauses(cf_clauses, {"C3.3.1-1", "C5.1.1-1", "C5.1.1-2", "C5.2.1-1", "C5.2.1-2", "C5.2.1-3", "C3.3.2-1",
                               "C5.1.2-1", "C5.1.2-2", "C5.2.2-1", "C5.2.2-2", "C5.2.2-3"});
    write_clauses(aluminum_clauses, {"4.1.1-1", "4.1.1-2", "4.1.2-1", "4.4-1", "4.4-2", "4.1.1-3"});
}

// The code checks that read these factors are not in the program yet.
void set_steel_resistance_factors() {}
void cf_resistance_factors() {}
