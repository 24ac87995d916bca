// Reading back what the DXF exports wrote: the entities of the ENTITIES section with their groups,
// and a real reader's verdict (ezdxf's reader and auditor) where python3-ezdxf is installed.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

struct dxf_entity {
    std::string type;
    std::string layer;
    std::multimap<int, std::string> groups;
    std::vector<std::pair<double, double>> vertices;  // POLYLINE vertices

    double real(int code) const
    {
        auto found = groups.find(code);
        return found == groups.end() ? 0.0 : std::atof(found->second.c_str());
    }
    std::string text(int code) const
    {
        auto found = groups.find(code);
        return found == groups.end() ? std::string() : found->second;
    }
};

inline std::string dxf_file_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::vector<std::pair<int, std::string>> dxf_pairs(const std::string& path)
{
    std::vector<std::pair<int, std::string>> pairs;
    std::istringstream in(dxf_file_text(path));
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value)) {
        if (!value.empty() && value.back() == '\r')
            value.pop_back();
        pairs.emplace_back(std::atoi(code.c_str()), value);
    }
    return pairs;
}

// The entities of the ENTITIES section; VERTEX and SEQEND fold into their POLYLINE.
inline std::vector<dxf_entity> dxf_entities(const std::string& path)
{
    std::vector<dxf_entity> entities;
    bool inside = false;
    const auto pairs = dxf_pairs(path);
    for (size_t k = 0; k < pairs.size(); ++k) {
        const auto& [code, value] = pairs[k];
        if (code == 2 && value == "ENTITIES" && k > 0 && pairs[k - 1].second == "SECTION") {
            inside = true;
            continue;
        }
        if (!inside)
            continue;
        if (code == 0 && (value == "ENDSEC" || value == "EOF"))
            break;
        if (code == 0 && value == "VERTEX") {
            entities.back().vertices.emplace_back(0, 0);
            continue;
        }
        if (code == 0 && value == "SEQEND")
            continue;
        if (code == 0) {
            entities.push_back({value, "", {}, {}});
            continue;
        }
        if (entities.empty())
            continue;
        dxf_entity& e = entities.back();
        if (!e.vertices.empty() && e.type == "POLYLINE") {
            if (code == 10)
                e.vertices.back().first = std::atof(value.c_str());
            else if (code == 20)
                e.vertices.back().second = std::atof(value.c_str());
            continue;
        }
        if (code == 8)
            e.layer = value;
        e.groups.emplace(code, value);
    }
    return entities;
}

inline std::vector<dxf_entity> dxf_of(const std::vector<dxf_entity>& all, const std::string& type,
                                      const std::string& layer = "")
{
    std::vector<dxf_entity> picked;
    for (const dxf_entity& e : all)
        if (e.type == type && (layer.empty() || e.layer == layer))
            picked.push_back(e);
    return picked;
}

inline const dxf_entity* dxf_text_entity(const std::vector<dxf_entity>& all, const std::string& text)
{
    for (const dxf_entity& e : all)
        if (e.type == "TEXT" && e.text(1) == text)
            return &e;
    return nullptr;
}

inline bool ezdxf_available()
{
    return std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0;
}

// "" when ezdxf reads the file as R12 and its auditor finds no error and makes no fix; otherwise
// what it said. The layers the entities use are printed to `layers_path` when given.
inline std::string ezdxf_verdict(const std::string& path, const std::string& layers_path = "")
{
    const std::string script =
        "import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "auditor = doc.audit()\n"
        "if doc.dxfversion != 'AC1009' or auditor.has_errors or auditor.has_fixes:\n"
        "    print(doc.dxfversion, [str(e.message) for e in auditor.errors], [str(f.message) for f in auditor.fixes])\n"
        "if len(sys.argv) > 2:\n"
        "    open(sys.argv[2], 'w').write('\\n'.join(sorted({e.dxf.layer for e in doc.modelspace()})))\n";
    scratch_folder folder;
    const std::string script_path = folder / "audit.py";
    std::ofstream(script_path) << script;
    const std::string command =
        "/usr/bin/python3 '" + script_path + "' '" + path + "'" + (layers_path.empty() ? "" : " '" + layers_path + "'") +
        " 2>&1";
    std::string output;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        pclose(pipe);
    }
    return output;
}
