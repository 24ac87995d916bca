// The descriptions of the 65 load categories (index 0 to 64, the code of category c is
// load_category_codes[c + 1]), as every category list shows them beside the code.
#pragma once

constexpr int load_category_name_size = 59;  // 58 characters and a terminator

// A category outside 0 to 64 gives "".
const char* load_category_name(int category);
