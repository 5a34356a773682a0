// Reading the source tables in content/tables: the lines that hold something, each knowing where
// it stands so that a fault names its file and line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

struct TableLine {
    std::string text;  // as written, without its line end
    std::string file;
    int number = 0;
    std::string where() const { return file + ":" + std::to_string(number); }
    [[noreturn]] void fail(const std::string& what) const;  // throws "file:line: what"
};

// The text without blanks, tabs and carriage returns at either end.
std::string trim(std::string_view s);

// Every line but blank ones and comments (a '#' first); throws when the file cannot be read.
std::vector<TableLine> read_table_lines(const std::string& path);

}  // namespace content
