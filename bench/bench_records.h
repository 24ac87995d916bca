// The key=value result files that each measured child process leaves for the runner.
#pragma once

#include <map>
#include <string>

using bench_record = std::map<std::string, std::string>;

bool write_bench_record(const bench_record& record, const std::string& path);
bench_record read_bench_record(const std::string& path);
double record_number(const bench_record& record, const std::string& key);
