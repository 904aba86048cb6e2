// The browser page's way into the program: the main window and the network window, headless
// as the command line's `form` drives them, behind embind. The page sends the user's actions
// as steps and shows the state that comes back; it calculates nothing itself.
#include "ChartJson.h"
#include "FittingKindsJson.h"
#include "NoteHtml.h"
#include "app/duct/ChartInputs.h"
#include "app/network/NetworkColumns.h"
#include "app/steps/HeadlessForm.h"
#include "app/steps/HeadlessNetworkForm.h"
#include "platform/DecimalSeparators.h"

#include <emscripten/bind.h>

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace flowsizer {
namespace {

// The catalogues the module carries (data/), and the settings file, in its memory file system.
constexpr const char* kCatalogueFolder = "/catalogues";
constexpr const char* kSettingsFile = "/settings/settings.ini";

// A step's error comes back as its message: the page shows it and the window stays usable.
template <class Run> std::string Failure(Run&& run) {
    try {
        run();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

class WebMainWindow {
public:
    WebMainWindow() : form_(FormPaths{kSettingsFile, kCatalogueFolder}) {}
    std::string Run(const std::string& step) {
        return Failure([&] { form_.RunStep(step); });
    }
    std::vector<std::string> Output() const { return form_.Output(); }
    // The friction chart of the window's fields as JSON; empty while they give none.
    std::string FrictionChart() {
        const auto inputs = ReadChartInputs(form_.Logic().GetForm());
        return inputs ? ChartJson(BuildFrictionChart(*inputs)) : std::string();
    }

private:
    HeadlessForm form_;
};

class WebNetworkWindow {
public:
    // The note is printed by the browser from the HTML page it is written as.
    WebNetworkWindow() : form_(kCatalogueFolder, std::filesystem::path(kSettingsFile)) {
        form_.SetNoteWriter(WriteNoteHtml);
    }
    std::string Run(const std::string& step) {
        entry_.reset();
        return Failure([&] { form_.RunStep(step); });
    }
    // The text of a cell (row and column from 1) as it stands after a keystroke. One entry into
    // a cell, however many keystrokes it takes, is one edit of the history, as the window's
    // cell editor commits it when it closes: a keystroke takes back the edit of the one before.
    std::string Type(int row, int column, const std::string& text) {
        const bool continuing = entry_ == std::pair(row, column);
        entry_.reset();
        return Failure([&] {
            if (continuing) {
                form_.Logic().Undo();
            }
            const std::size_t done = form_.Logic().History().DoneCount();
            form_.RunStep("net:[" + std::to_string(row) + "][" + std::to_string(column) +
                          "]=" + text);
            if (form_.Logic().History().DoneCount() > done) {
                entry_ = std::pair(row, column);
            }
        });
    }
    // The user left the cell: the next keystroke starts a new entry.
    void EndEntry() { entry_.reset(); }
    std::vector<std::string> Output() const { return form_.Output(); }
    // Rows first..last (from 0) as TSV: as shown, for spreadsheets, and as typed, for a paste
    // back into the table.
    NetworkWindowLogic::CopiedRows CopyRows(int first, int last) {
        return form_.Logic().CopyRows(first, last);
    }
    // A spreadsheet's TSV with its first cell at (row, column), from 0.
    std::string Paste(int row, int column, const std::string& tsv) {
        entry_.reset();
        return Failure([&] { form_.Logic().Paste(row, column, tsv); });
    }

private:
    HeadlessNetworkForm form_;
    // The cell the keystrokes of the current entry went into, once one of them was an edit.
    std::optional<std::pair<int, int>> entry_;
};

void SetDecimalSeparator(const std::string& separator) {
    const char shown = separator == "," ? ',' : '.';
    SetUserDecimalSeparator(shown);
    SetSystemDecimalSeparator(std::string(1, shown));
}

// The captions of the network table's columns, as the window heads them.
std::vector<std::string> NetworkCaptions() {
    std::vector<std::string> captions;
    for (int column = 0; column < kNetworkColumns; ++column) {
        captions.emplace_back(NetworkColumnCaption(column));
    }
    return captions;
}

} // namespace
} // namespace flowsizer

EMSCRIPTEN_BINDINGS(flowsizer) {
    using namespace emscripten;
    using namespace flowsizer;
    register_vector<std::string>("StringList");
    value_object<NetworkWindowLogic::CopiedRows>("CopiedRows")
        .field("shown", &NetworkWindowLogic::CopiedRows::shown)
        .field("typed", &NetworkWindowLogic::CopiedRows::typed);
    class_<WebMainWindow>("MainWindow")
        .constructor<>()
        .function("run", &WebMainWindow::Run)
        .function("output", &WebMainWindow::Output)
        .function("frictionChart", &WebMainWindow::FrictionChart);
    class_<WebNetworkWindow>("NetworkWindow")
        .constructor<>()
        .function("run", &WebNetworkWindow::Run)
        .function("type", &WebNetworkWindow::Type)
        .function("endEntry", &WebNetworkWindow::EndEntry)
        .function("output", &WebNetworkWindow::Output)
        .function("copyRows", &WebNetworkWindow::CopyRows)
        .function("paste", &WebNetworkWindow::Paste);
    function("setDecimalSeparator", &SetDecimalSeparator);
    function("networkCaptions", &NetworkCaptions);
    function("fittingKinds", &FittingKindsJson);
}
