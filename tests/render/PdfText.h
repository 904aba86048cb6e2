// Printed PDFs read back by pdftotext, and checks on the text it gives.
#pragma once

#include "support/TempFolder.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace flowsizer {

// The text of pages `first` to `last` of the PDF in their layout: all pages when `first`
// is 0, page `first` alone when `last` is 0. Pages end with a form feed.
inline std::string PdfText(const QByteArray& pdf, int first = 0, int last = 0) {
    const TempFolder folder;
    const auto file = folder.Path() / "note.pdf";
    std::ofstream(file, std::ios::binary).write(pdf.constData(), pdf.size());
    std::string command = std::string(PDFTOTEXT) + " -layout";
    if (first > 0) {
        command +=
            " -f " + std::to_string(first) + " -l " + std::to_string(last > 0 ? last : first);
    }
    command += " '" + file.string() + "' -";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return output;
    }
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, n);
    }
    ::pclose(pipe);
    return output;
}

inline int PageCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\f'));
}

// Each text after the one before it.
inline void ExpectInOrder(const std::string& text, const std::vector<std::string>& parts) {
    std::size_t at = 0;
    for (const std::string& part : parts) {
        const std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos)
            << "«" << part << "» missing after offset " << at << " in:\n"
            << text;
        at = found + part.size();
    }
}

} // namespace flowsizer
