#include "bench/bench_records.h"

#include <cstdlib>
#include <fstream>

bool write_bench_record(const bench_record& record, const std::string& path)
{
    std::ofstream out(path);
    for (const auto& [key, value] : record)
        out << key << '=' << value << '\n';
    return bool(out);
}

bench_record read_bench_record(const std::string& path)
{
    bench_record record;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos)
            record[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return record;
}

double record_number(const bench_record& record, const std::string& key)
{
    auto it = record.find(key);
    return it == record.end() || it->second.empty() ? -1.0 : std::atof(it->second.c_str());
}
