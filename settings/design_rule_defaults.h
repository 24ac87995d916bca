// The member design rule default file: the design rule pages of every program save their rules
// into it, and new models start from it.
#pragma once

#include <cstdint>
#include <string>

// The file's text for the running program: rules in table order, lengths in inches, deflections
// in inches and stresses in ksi.
std::string member_design_rule_defaults_text();

// Writes the file into the data folder; 1 when written, 0 when it could not be (the old file then
// stays as it was).
int32_t write_member_design_rule_defaults();

// Reads the running program's file, or the older combined design rule file when there is none
// (which is then at once written again in the current form). A missing file, block or size
// section leaves the rules as they were; so does a size section with no rules.
void read_dsgn_rl_mem_defaults();
