/*
 * Turns a table file into the lines that hold something, each tagged with its file and 1-based
 * line number, so that TableLine::fail can throw a message naming the exact place.
 */
#include "content/tables.h"

#include <fstream>
#include <stdexcept>

namespace content {

std::string trim(std::string_view s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return std::string(s.substr(a, b - a + 1));
}

void TableLine::fail(const std::string& what) const {
    throw std::runtime_error(where() + ": " + what);
}

std::vector<TableLine> read_table_lines(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<TableLine> out;
    std::string text;
    // The number counts every physical line, skipped ones included, so a fault names the line an
    // editor shows.
    for (int number = 1; std::getline(in, text); ++number) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        size_t first = text.find_first_not_of(" \t");
        if (first == std::string::npos || text[first] == '#') continue;
        out.push_back({text, path, number});
    }
    return out;
}

}  // namespace content
