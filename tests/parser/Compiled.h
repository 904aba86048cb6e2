// The script that the compiler writes for a text, for the tests that look into it.
#pragma once

#include "parser/Parser.h"

#include <string_view>

namespace flowsizer {

inline TByteDynArray Compiled(TParser& parser, std::string_view text) {
    TByteDynArray script;
    parser.StringToScript(text, script);
    return script;
}

} // namespace flowsizer
