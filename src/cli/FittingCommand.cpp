// The ζ of one local resistance on the command line, on its basis and on a section.
#include "Command.h"

#include "fittings/FittingCatalogue.h"
#include "platform/DecimalSeparators.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <numbers>
#include <optional>

namespace flowsizer {
namespace {

using fittings::FittingError;
using fittings::FittingKind;
using fittings::ParameterValues;

// Computes the ζ of one fitting from NAME=VALUE words, or lists the kinds of fitting with the
// ranges of their parameters. The parsed words are first turned into a request of numbers, with
// the section's size reduced to an area, and the calculation sees only that request. Malformed
// words are reported by an empty request and a usage code, while bad values travel as exceptions
// to one handler in Run. Results go to standard output as plain lines or as one JSON object,
// messages to standard error.
constexpr int kUsageError = 2;

// The command line as parsed.
struct FittingOptions {
    bool list = false;
    bool json = false;
    std::string code;
    std::vector<std::string> parameters; // NAME=VALUE
    std::vector<std::string> section;    // FLOW SIZE
};

struct Request {
    std::string code;
    ParameterValues values;
    std::optional<fittings::SectionFlow> section;
    bool json = false;
};

// A number with "." or the user's decimal separator.
double ReadValue(const std::string& text, const std::string& what) {
    // The point is tried first, so a text such as "1.5" reads the same whatever the user's
    // separator is.
    if (const auto value = TryReadNumber(text, '.')) {
        return *value;
    }
    if (const auto value = TryReadNumber(text)) {
        return *value;
    }
    throw FittingError(what + ": «" + text + "» не число");
}

// "200" is a round duct of 200 mm, "250x200" a rectangle of 250 by 200 mm.
double SectionArea(const std::string& size) {
    // Millimetres become metres before the area is taken: "200" gives π·0.2²/4 ≈ 0.0314 m², and
    // "250x200" gives 0.25·0.2 = 0.05 m².
    const std::size_t separator = size.find_first_of("xX");
    double area = 0;
    if (separator == std::string::npos) {
        const double diameter = ReadValue(size, "--section") / 1000;
        area = std::numbers::pi * diameter * diameter / 4;
    } else {
        area = ReadValue(size.substr(0, separator), "--section") / 1000 *
               ReadValue(size.substr(separator + 1), "--section") / 1000;
    }
    // Written as !(area > 0) so that NaN, which fails every comparison, is refused along with
    // zero; isfinite stops an infinite size.
    if (!(area > 0) || !std::isfinite(area)) {
        throw FittingError("--section: размер «" + size + "» должен быть больше нуля");
    }
    return area;
}

// nullopt for a parameter without "="; FittingError for a value that is no number.
std::optional<Request> MakeRequest(const FittingOptions& options) {
    Request request{options.code, {}, std::nullopt, options.json};
    // The option is declared with exactly two words, so the vector holds either none or FLOW and
    // SIZE.
    if (options.section.size() == 2) {
        const double flow = ReadValue(options.section[0], "--section");
        request.section = fittings::SectionFlow{flow, SectionArea(options.section[1])};
    }
    for (const std::string& word : options.parameters) {
        const std::size_t equals = word.find('=');
        // The split is at the first "=", and a word that starts with "=" has no name, so it counts
        // as malformed too.
        if (equals == std::string::npos || equals == 0) {
            return std::nullopt;
        }
        const std::string name = word.substr(0, equals);
        request.values[name] = ReadValue(word.substr(equals + 1), name);
    }
    return request;
}

constexpr auto kFixed = std::chars_format::fixed;

// The shortest text that reads back to the same double.
std::string Shortest(double value, std::chars_format format = std::chars_format::general) {
    // A double in fixed notation can take over 300 characters, as 1e308 does; 400 holds the
    // longest one, so the error code of to_chars is not looked at.
    char buffer[400];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value, format).ptr};
}

std::string JsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + '"';
}

// Limits use fixed notation because the general one would show 1000000 as "1e+06". Only the lower
// bracket varies: an excluded minimum of 0 with a maximum of 90 gives "(0; 90]".
std::string RangeText(const fittings::ParameterRule& rule) {
    return std::string(rule.minExclusive ? "(" : "[") + Shortest(rule.min, kFixed) + "; " +
           Shortest(rule.max, kFixed) + "]";
}

int ListKinds() {
    for (const FittingKind* kind : fittings::AllKinds()) {
        std::string line = std::string(kind->code) + '\t' + std::string(kind->caption) + '\t';
        if (kind->parameters.empty()) {
            line += "без параметров";
        }
        for (std::size_t i = 0; i < kind->parameters.size(); ++i) {
            const fittings::ParameterRule& rule = kind->parameters[i];
            // A "?" after the name marks a parameter that may be left out.
            line += (i == 0 ? "" : ", ") + std::string(rule.name) + (rule.optional ? "? " : " ") +
                    RangeText(rule) + (rule.unit.empty() ? "" : " " + std::string(rule.unit));
        }
        std::cout << line << '\n';
    }
    return 0;
}

int Run(const FittingOptions& options) {
    if (options.list) {
        return ListKinds();
    }
    try {
        const auto request = MakeRequest(options);
        if (!request) {
            std::cerr << "flowsizer-cli: fitting: parameters are NAME=VALUE\n";
            return kUsageError;
        }
        const FittingKind& kind = fittings::KindByCode(request->code);
        const double zeta = fittings::Zeta(kind, request->values);
        // Stays empty without --section; the JSON then says null, and the plain output has no
        // second line.
        std::optional<double> onSection;
        if (request->section) {
            onSection = fittings::ZetaOnSection(kind, request->values, *request->section);
        }
        if (request->json) {
            // JSON numbers keep the point that to_chars writes, since a decimal comma would break
            // the syntax; only the plain lines below take the user's separator.
            std::cout << "{\"code\": " << JsonString(kind.code) << ", \"zeta\": " << Shortest(zeta)
                      << ", \"basis\": " << JsonString(fittings::BasisKey(kind.basis))
                      << ", \"source\": " << JsonString(kind.source)
                      << ", \"zetaSection\": " << (onSection ? Shortest(*onSection) : "null")
                      << "}\n";
            return 0;
        }
        std::cout << WithUserSeparator(Shortest(zeta)) << '\n';
        if (onSection) {
            std::cout << WithUserSeparator(Shortest(*onSection)) << '\n';
        }
        return 0;
    } catch (const Exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

} // namespace

CommandRun DeclareFittingCommand(CLI::App& command) {
    auto options = std::make_shared<FittingOptions>();
    auto* list = command.add_flag("--list", options->list, "List every kind with its parameters");
    command.add_flag("--json", options->json, "Print the result as JSON");
    command
        .add_option("--section", options->section,
                    "Also ζ on a section: FLOW in m³/h and SIZE in mm (200, or 250x200)")
        ->expected(2)
        ->type_name("FLOW SIZE");
    // The parser itself refuses a code given together with --list.
    command.add_option("code", options->code, "The kind's code, as --list shows it")
        ->excludes(list);
    command.add_option("parameters", options->parameters, "The kind's parameters, NAME=VALUE");
    command.footer("Example: flowsizer-cli fitting elbow.round angle=90 rd=1");
    return [options] {
        // The code can't be declared as required, because --list is used without one, so having
        // neither is caught here.
        if (!options->list && options->code.empty()) {
            std::cerr << "flowsizer-cli: fitting: a kind's code or --list is required\n";
            return kUsageError;
        }
        return Run(*options);
    };
}

} // namespace flowsizer
