// Code clause identifiers and the resistance and safety factors of the member code checks.
#pragma once

#include <cstdint>

// Clause identifiers by code family: a check stores the index k of its governing clause (1 for the
// first) and the readers show row k; row 0 stays empty. Each row is a NUL-terminated slot.
constexpr int32_t clause_rows = 21;
extern char csa_clauses[clause_rows][10];
extern char bs5950_clauses[clause_rows][12];
extern char is800_1998_clauses[clause_rows][10];
extern char is800_2007_clauses[clause_rows][12];
extern char env1993_clauses[clause_rows][10];
extern char en1993_clauses[clause_rows][10];
extern char nzs3404_clauses[clause_rows][12];
extern char as4100_clauses[clause_rows][12];
extern char aisc360_clauses[clause_rows][10];
extern char lrfd_tube_clauses[clause_rows][10];
extern char cf_clauses[clause_rows][10];
extern char aluminum_clauses[clause_rows][10];

// Fills the clause tables. The CSA table always follows the current steel code (S16-01 and S16-05
// number their clauses differently from S16.1-94); the others are written only when `all` is set.
void code_clause_table(int32_t all);
// Sets the steel resistance and safety factors by code.
void set_steel_resistance_factors();
// Sets the cold-formed code's resistance and safety factors.
void cf_resistance_factors();
