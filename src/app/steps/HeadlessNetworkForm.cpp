// The steps of the headless network window and its state as lines of text.
#include "HeadlessNetworkForm.h"

#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "platform/WholeFile.h"
#include "report/NoteOdt.h"

#include <charconv>
#include <optional>

namespace flowsizer {
namespace {

constexpr std::string_view kPrefix = "net:";
constexpr std::string_view kPickerPrefix = "net:picker:";
constexpr std::string_view kPickerOpen = "open=";
constexpr std::string_view kFanStep = "net:fan";
constexpr std::string_view kTemplatePrefix = "net:template:";
constexpr std::string_view kSettingsPrefix = "net:settings:";

struct Step {
    std::string verb; // before "=" or "["
    std::string argument;
    bool hasArgument = false;
    std::vector<std::string> brackets;
};

Step Split(const std::string& text) {
    Step step;
    std::size_t i = kPrefix.size();
    const std::size_t end = text.find_first_of("[=", i);
    step.verb = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
    i = end;
    while (i != std::string::npos && i < text.size() && text[i] == '[') {
        const std::size_t close = text.find(']', i);
        if (close == std::string::npos) {
            throw StepError("Malformed step: " + text);
        }
        step.brackets.push_back(text.substr(i + 1, close - i - 1));
        i = close + 1;
    }
    if (i != std::string::npos && i < text.size()) {
        if (text[i] != '=') {
            throw StepError("Malformed step: " + text);
        }
        step.argument = text.substr(i + 1);
        step.hasArgument = true;
    }
    return step;
}

int Number(std::string_view text, const std::string& step) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1) {
        throw StepError("Malformed step: " + step);
    }
    return value;
}

// Rows R or R-S (from 1) as the first row from 0 and the count.
std::pair<int, int> RowRange(const std::string& text, const std::string& step) {
    const std::size_t dash = text.find('-');
    const int first = Number(text.substr(0, dash), step);
    const int last = dash == std::string::npos ? first : Number(text.substr(dash + 1), step);
    if (last < first) {
        throw StepError("Malformed step: " + step);
    }
    return {first - 1, last - first + 1};
}

struct CellPlace {
    int row = 0;
    int column = 0;
};

CellPlace Place(const Step& parsed, const std::string& step) {
    if (parsed.brackets.size() != 2) {
        throw StepError("Malformed step: " + step);
    }
    const auto column = NetworkColumnOfKey(parsed.brackets[1]);
    if (!column) {
        throw StepError("Unknown column: " + parsed.brackets[1]);
    }
    return {Number(parsed.brackets[0], step) - 1, *column};
}

// The text of a TSV file to paste; its name leads the error of a file that cannot be read.
std::string PastedFile(const std::string& file) {
    try {
        return ReadWholeFile(file);
    } catch (const EInOutError& error) {
        throw EInOutError(file + ": " + error.Message(), error.Code());
    }
}

void Require(bool wellFormed, const std::string& step) {
    if (!wellFormed) {
        throw StepError("Malformed step: " + step);
    }
}

} // namespace

HeadlessNetworkForm::HeadlessNetworkForm(std::filesystem::path catalogueFolder,
                                         std::optional<std::filesystem::path> settingsFile)
    : logic_(controls_, std::move(catalogueFolder), std::move(settingsFile)) {}

bool HeadlessNetworkForm::IsStep(const std::string& step) {
    return step.starts_with(kPrefix);
}

void HeadlessNetworkForm::RunStep(const std::string& step) {
    if (step.starts_with(kPickerPrefix)) {
        RunPickerStep(step.substr(kPickerPrefix.size()));
        return;
    }
    if (step == kFanStep || step.starts_with(std::string(kFanStep) + ":")) {
        fan_.RunStep(logic_, step.substr(kFanStep.size()));
        return;
    }
    if (step.starts_with(kTemplatePrefix)) {
        RunTemplateStep(step.substr(kTemplatePrefix.size()));
        return;
    }
    if (step.starts_with(kSettingsPrefix)) {
        RunSettingsStep(step.substr(kSettingsPrefix.size()));
        return;
    }
    const Step s = Split(step);
    const bool plain = !s.hasArgument && s.brackets.empty();
    const bool withArgument = s.hasArgument && s.brackets.empty();
    if (s.verb.empty()) {
        const CellPlace place = Place(s, step);
        Require(s.hasArgument, step);
        if (place.row >= logic_.RowCount() || !IsInputColumn(place.column)) {
            throw StepError("No such cell: " + step);
        }
        logic_.EditCell(place.row, place.column, s.argument);
    } else if (s.verb == "new" && plain) {
        logic_.New();
    } else if (s.verb == "template" && plain) {
        template_.emplace();
    } else if (s.verb == "settings" && plain) {
        settings_ = logic_.OpenProjectSettings();
    } else if (s.verb == "open" && plain) {
        logic_.OpenChosen();
    } else if (s.verb == "open" && withArgument) {
        logic_.Open(s.argument);
    } else if (s.verb == "example" && withArgument) {
        const std::filesystem::path example = examples_ / (s.argument + ".fsnet");
        std::error_code error;
        if (!std::filesystem::is_regular_file(example, error)) {
            throw StepError("No example " + s.argument + " in " + examples_.string());
        }
        logic_.OpenExample(example);
    } else if (s.verb == "file" && withArgument) {
        controls_.ChooseNext(s.argument);
    } else if (s.verb == "answer" && withArgument) {
        const auto answer = AnswerOfText(s.argument);
        Require(answer.has_value(), step);
        controls_.AnswerNext(*answer);
    } else if (s.verb == "row" && withArgument) {
        logic_.SetCurrentCell(Number(s.argument, step) - 1, 0);
    } else if (s.verb == "add" && plain) {
        logic_.AddRow();
    } else if (s.verb == "insert" && withArgument) {
        logic_.InsertRow(Number(s.argument, step) - 1);
    } else if (s.verb == "delete" && withArgument) {
        const auto [first, count] = RowRange(s.argument, step);
        logic_.DeleteRows(first, count);
    } else if (s.verb == "move" && withArgument) {
        const std::size_t colon = s.argument.find(':');
        Require(colon != std::string::npos, step);
        logic_.MoveRow(Number(s.argument.substr(0, colon), step) - 1,
                       Number(s.argument.substr(colon + 1), step) - 1);
    } else if (s.verb == "renumber" && plain) {
        logic_.Renumber();
    } else if (s.verb == "recent" && withArgument) {
        logic_.OpenRecent(static_cast<std::size_t>(Number(s.argument, step) - 1));
    } else if (s.verb == "undo" && plain) {
        logic_.Undo();
    } else if (s.verb == "redo" && plain) {
        logic_.Redo();
    } else if (s.verb == "copy" && withArgument) {
        const auto [first, count] = RowRange(s.argument, step);
        clipboard_ = logic_.CopyRows(first, first + count - 1);
    } else if (s.verb == "paste" && !s.brackets.empty()) {
        const CellPlace place = Place(s, step);
        logic_.Paste(place.row, place.column,
                     s.hasArgument ? PastedFile(s.argument) : clipboard_.typed);
    } else if (s.verb == "paste:shown" && !s.brackets.empty() && !s.hasArgument) {
        const CellPlace place = Place(s, step);
        logic_.Paste(place.row, place.column, clipboard_.shown);
    } else if (s.verb.starts_with("actual") && withArgument) {
        RunActualFlowStep(s.verb, s.argument, step);
    } else if (s.verb == "sizes" && plain) {
        logic_.ChooseSizes();
    } else if (s.verb == "save" && plain) {
        FailOnError([&] { return logic_.Save(); });
    } else if (s.verb == "saveas" && plain) {
        FailOnError([&] { return logic_.SaveAs(); });
    } else if (s.verb == "saveas" && withArgument) {
        FailOnError([&] { return logic_.SaveAs(std::filesystem::path(s.argument)); });
    } else if (s.verb == "close" && plain) {
        closed_ = logic_.CloseQuery();
    } else if (s.verb == "export:csv" && withArgument) {
        logic_.ExportCsv(s.argument);
    } else if (s.verb == "export:odt" && withArgument) {
        // Without Qt to draw with, the fan's chart is a sentence in this note.
        const auto write = [](const NoteDocument& note, const std::filesystem::path& file) {
            WriteNoteOdt(note, file);
        };
        FailOnError([&] { return logic_.ExportNote(s.argument, write); });
    } else if (s.verb == "export:pdf" && withArgument) {
        if (!noteWriter_) {
            throw StepError("No calculation note can be printed here");
        }
        FailOnError([&] { return logic_.ExportNote(s.argument, noteWriter_); });
    } else {
        throw StepError("Malformed step: " + step);
    }
}

void HeadlessNetworkForm::FailOnError(const std::function<bool()>& fileCommand) {
    const std::size_t before = controls_.Notices().size();
    if (fileCommand()) {
        return;
    }
    const auto& notices = controls_.Notices();
    constexpr std::string_view kError = "error: ";
    for (std::size_t i = before; i < notices.size(); ++i) {
        if (notices[i].starts_with(kError)) {
            throw EInOutError(notices[i].substr(kError.size()), 0);
        }
    }
}

void HeadlessNetworkForm::RunActualFlowStep(const std::string& verb, const std::string& argument,
                                            const std::string& step) {
    ActualFlowOptions options = logic_.ActualFlowMode().value_or(ActualFlowOptions{});
    if (verb == "actual") {
        Require(argument == "on" || argument == "off", step);
        logic_.SetActualFlows(argument == "on" ? std::optional(options) : std::nullopt);
        return;
    }
    if (verb == "actual:tout") {
        options.tOut = argument.empty() ? std::nullopt : TryReadNumber(argument);
        Require(argument.empty() || options.tOut.has_value(), step);
    } else if (verb == "actual:diaphragms") {
        Require(argument == "1" || argument == "0", step);
        options.diaphragms = argument == "1";
    } else {
        throw StepError("Malformed step: " + step);
    }
    logic_.SetActualFlows(options);
}

void HeadlessNetworkForm::RunPickerStep(const std::string& body) {
    if (body.starts_with(kPickerOpen)) {
        const std::string step = std::string(kPickerPrefix) + body;
        const int row = Number(std::string_view(body).substr(kPickerOpen.size()), step) - 1;
        if (row >= logic_.RowCount()) {
            throw StepError("No such row: " + step);
        }
        pickerRow_ = row;
        picker_.RunStep({[this] { return logic_.OpenFittingsPicker(pickerRow_); }, {}}, "open");
        return;
    }
    // The picker of the network opens on a row only.
    Require(body != "open", std::string(kPickerPrefix) + body);
    picker_.RunStep(
        {{},
         [this](const FittingsPicker& picker) { logic_.AcceptFittingsPicker(pickerRow_, picker); }},
        body);
}

void HeadlessNetworkForm::RunTemplateStep(const std::string& body) {
    const std::string step = std::string(kTemplatePrefix) + body;
    if (!template_) {
        throw StepError("Template not open: " + step);
    }
    if (body == "ok") {
        if (logic_.NewFromTemplate(*template_)) {
            template_.reset();
        }
        return;
    }
    if (body == "cancel") {
        template_.reset();
        return;
    }
    const std::size_t equals = body.find('=');
    Require(equals != std::string::npos, step);
    const auto field = StoreyFieldOfKey(std::string_view(body).substr(0, equals));
    if (!field) {
        throw StepError("Unknown template field: " + body.substr(0, equals));
    }
    template_->SetText(*field, body.substr(equals + 1));
}

void HeadlessNetworkForm::RunSettingsStep(const std::string& body) {
    const std::string step = std::string(kSettingsPrefix) + body;
    if (!settings_) {
        throw StepError("Project settings not open: " + step);
    }
    if (body == "ok") {
        if (logic_.AcceptProjectSettings(*settings_)) {
            settings_.reset();
        }
        return;
    }
    if (body == "cancel") {
        settings_.reset();
        return;
    }
    const std::size_t equals = body.find('=');
    Require(equals != std::string::npos, step);
    const auto field = ProjectFieldOfKey(std::string_view(body).substr(0, equals));
    if (!field) {
        throw StepError("Unknown project setting: " + body.substr(0, equals));
    }
    settings_->SetText(*field, body.substr(equals + 1));
}

std::vector<std::string> HeadlessNetworkForm::Output() const {
    std::vector<std::string> lines;
    for (const std::string& notice : controls_.Notices()) {
        lines.push_back("net." + notice);
    }
    const auto control = [&](AnyNetworkControlId name, const std::string& value) {
        lines.push_back("net." + std::string(NameOf(name)) + "=" + value);
    };
    control(NetCtl::NetworkForm, controls_.Text(NetCtl::NetworkForm));
    control(NetCtl::StatusLabel, controls_.Text(NetCtl::StatusLabel));
    control(NetCtl::SummaryLabel, controls_.Text(NetCtl::SummaryLabel));
    control(NetCtl::UndoAction, controls_.Enabled(NetCtl::UndoAction) ? "1" : "0");
    control(NetCtl::RedoAction, controls_.Enabled(NetCtl::RedoAction) ? "1" : "0");
    const NetworkWindowLogic& logic = logic_;
    for (int r = 0; r < logic.RowCount(); ++r) {
        std::string cells;
        std::string tips;
        for (int c = 0; c < kNetworkColumns; ++c) {
            const NetworkCell& cell = logic.Cell(r, c);
            cells += (c == 0 ? "" : " | ") + cell.text + (cell.alert ? "!" : "") +
                     (cell.computed ? "~" : "");
            if (!cell.tooltip.empty()) {
                tips += (tips.empty() ? "" : " | ") + cell.tooltip;
            }
        }
        const std::string number = "[" + std::to_string(r + 1) + "]=";
        lines.push_back(std::string(logic.Cell(r, 0).bold ? "net.main" : "net.row") + number +
                        cells);
        if (!tips.empty()) {
            lines.push_back("net.tip" + number + tips);
        }
    }
    if (closed_) {
        lines.push_back("net.closed");
    }
    const auto recent = logic.RecentFiles();
    for (std::size_t i = 0; i < recent.size(); ++i) {
        lines.push_back("net.recent[" + std::to_string(i + 1) + "]=" + recent[i].string());
    }
    const auto picker = picker_.StateLines();
    lines.insert(lines.end(), picker.begin(), picker.end());
    const auto fan = fan_.StateLines();
    lines.insert(lines.end(), fan.begin(), fan.end());
    if (template_) {
        for (const StoreyFieldInfo& info : StoreyFieldInfos()) {
            lines.push_back("net.template." + std::string(info.key) + "=" +
                            template_->Text(info.field));
        }
    }
    if (settings_) {
        for (const ProjectFieldInfo& info : ProjectFieldInfos()) {
            lines.push_back("net.settings." + std::string(info.key) + "=" +
                            settings_->Text(info.field));
        }
    }
    return lines;
}

} // namespace flowsizer
