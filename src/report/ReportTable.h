// A table of texts as it leaves the program: a title, column captions and rows.
#pragma once

#include <string>
#include <vector>

namespace flowsizer {

struct ReportTable {
    std::string title;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

} // namespace flowsizer
