// Cell texts of a section both ways, with the spellings the cells accept.
#include "NetworkRows.h"

#include "hydraulics/DuctMaterials.h"
#include "network/SectionSize.h"
#include "platform/NumberText.h"
#include "platform/Utf8Text.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace flowsizer {
namespace {

constexpr const char* kRound = "круглый";
constexpr const char* kRect = "прямоугольный";
constexpr const char* kAuto = "авто";

std::string Column(NetworkColumn column) {
    return std::string(NetworkColumnCaption(ColumnIndex(column)));
}

} // namespace

std::optional<SectionShape> ShapeOfCellText(const std::string& text) {
    for (const char* round : {kRound, "Круглый", "к", "К", "round"}) {
        if (text == round) {
            return SectionShape::Round;
        }
    }
    for (const char* rect : {kRect, "Прямоугольный", "п", "П", "rect"}) {
        if (text == rect) {
            return SectionShape::Rect;
        }
    }
    return std::nullopt;
}

std::optional<int> MaterialOfCellText(const std::string& text) {
    for (std::size_t i = 0; i < DuctMaterials.size(); ++i) {
        if (text == DuctMaterials[i].Caption) {
            return static_cast<int>(i);
        }
    }
    const std::optional<int> index = TryReadInteger(text);
    if (index && *index >= 0 && *index < static_cast<int>(DuctMaterials.size())) {
        return index;
    }
    return std::nullopt;
}

namespace {

std::string MaterialText(int material) {
    if (material >= 0 && material < static_cast<int>(DuctMaterials.size())) {
        return std::string(DuctMaterials[static_cast<std::size_t>(material)].Caption);
    }
    return std::to_string(material);
}

bool IsAutoText(const std::string& text) {
    return text == kAuto || text == "Авто" || text == "АВТО" || IsAutoSize(text);
}

std::optional<int> IdOfText(const std::string& text) {
    const std::optional<int> id = TryReadInteger(text);
    if (id && *id > 0) {
        return id;
    }
    return std::nullopt;
}

std::string Quoted(const std::string& text) {
    return QuotedExcerpt(text);
}

} // namespace

std::vector<NetworkRow> RowsOfProject(std::vector<NetworkSection> sections) {
    std::vector<NetworkRow> rows;
    rows.reserve(sections.size());
    for (NetworkSection& moved : sections) {
        NetworkRow row;
        row.section = std::move(moved);
        const NetworkSection& section = row.section;
        auto& texts = row.texts;
        texts[ColumnIndex(NetworkColumn::Id)] = std::to_string(section.id);
        texts[ColumnIndex(NetworkColumn::Next)] =
            section.next ? std::to_string(*section.next) : std::string();
        texts[ColumnIndex(NetworkColumn::Flow)] = section.flow;
        texts[ColumnIndex(NetworkColumn::Length)] = section.length;
        texts[ColumnIndex(NetworkColumn::Shape)] =
            section.shape == SectionShape::Round ? kRound : kRect;
        texts[ColumnIndex(NetworkColumn::Size)] = IsAutoSize(section.size) ? kAuto : section.size;
        texts[ColumnIndex(NetworkColumn::Material)] = MaterialText(section.material);
        texts[ColumnIndex(NetworkColumn::Kms)] = section.kms;
        texts[ColumnIndex(NetworkColumn::Pdop)] = section.pdop;
        texts[ColumnIndex(NetworkColumn::Rise)] = section.rise;
        texts[ColumnIndex(NetworkColumn::Note)] = section.note;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> ShapeCellTexts() {
    return {kRound, kRect};
}

std::vector<std::string> MaterialCellTexts() {
    std::vector<std::string> texts;
    for (const TDuctMaterial& material : DuctMaterials) {
        texts.emplace_back(material.Caption);
    }
    return texts;
}

NetworkRow NewNetworkRow(int id) {
    NetworkSection section;
    section.id = id;
    section.size = "auto";
    return RowsOfProject({std::move(section)}).front();
}

std::string CanonicalCellText(int column, const std::string& text) {
    switch (static_cast<NetworkColumn>(column)) {
    case NetworkColumn::Shape:
        if (const auto shape = ShapeOfCellText(text)) {
            return *shape == SectionShape::Round ? kRound : kRect;
        }
        return text;
    case NetworkColumn::Material:
        if (const auto material = MaterialOfCellText(text)) {
            return MaterialText(*material);
        }
        return text;
    case NetworkColumn::Size:
        return IsAutoText(text) ? kAuto : text;
    default:
        return text;
    }
}

NetworkSection SectionOfRow(const NetworkRow& row, int rowNumber, std::vector<RowIssue>& issues) {
    const auto text = [&row](NetworkColumn column) -> const std::string& {
        return row.texts[static_cast<std::size_t>(column)];
    };
    const auto report = [&](const std::string& problem) {
        issues.push_back({rowNumber, "Строка " + std::to_string(rowNumber + 1) + ": " + problem});
    };
    NetworkSection section = row.section;
    const std::optional<int> id = IdOfText(text(NetworkColumn::Id));
    section.id = id.value_or(0);
    if (!id) {
        report("номер " + Quoted(text(NetworkColumn::Id)) +
               " не прочитан: нужно целое число больше 0");
    }
    section.next.reset();
    if (!text(NetworkColumn::Next).empty()) {
        section.next = IdOfText(text(NetworkColumn::Next));
        if (!section.next) {
            section.next = 0;
            report(Column(NetworkColumn::Next) + " " + Quoted(text(NetworkColumn::Next)) +
                   " не прочитан: нужен номер участка или пусто у последнего");
        }
    }
    section.flow = text(NetworkColumn::Flow);
    section.length = text(NetworkColumn::Length);
    const auto shape = ShapeOfCellText(text(NetworkColumn::Shape));
    section.shape = shape.value_or(SectionShape::Round);
    if (!shape) {
        report("форма " + Quoted(text(NetworkColumn::Shape)) + " не прочитана: " + kRound +
               " или " + kRect);
    }
    section.size = IsAutoText(text(NetworkColumn::Size)) ? "auto" : text(NetworkColumn::Size);
    const auto material = MaterialOfCellText(text(NetworkColumn::Material));
    section.material = material.value_or(0);
    if (!material) {
        report("материал " + Quoted(text(NetworkColumn::Material)) +
               " не прочитан: нужен один из материалов списка");
    }
    section.kms = text(NetworkColumn::Kms);
    section.pdop = text(NetworkColumn::Pdop);
    section.rise = text(NetworkColumn::Rise);
    section.note = text(NetworkColumn::Note);
    return section;
}

RowsProject ProjectOfRows(const NetworkProject& base, const std::vector<NetworkRow>& rows) {
    RowsProject result;
    result.project = base;
    result.project.sections.clear();
    result.project.sections.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::size_t before = result.issues.size();
        NetworkSection section = SectionOfRow(rows[r], static_cast<int>(r), result.issues);
        if (result.issues.size() != before) {
            result.invalid.insert(section.id);
        }
        result.project.sections.push_back(std::move(section));
    }
    return result;
}

bool SameTexts(const std::vector<NetworkRow>& a, const std::vector<NetworkRow>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const NetworkRow& l, const NetworkRow& r) { return l.texts == r.texts; });
}

std::optional<int> RowIdOfText(const std::string& text) {
    return IdOfText(text);
}

NewRowIds::NewRowIds(const std::vector<NetworkRow>& rows) {
    for (const NetworkRow& row : rows) {
        Take(row);
    }
}

void NewRowIds::Take(const NetworkRow& row) {
    if (const auto id = IdOfText(row.texts[ColumnIndex(NetworkColumn::Id)])) {
        Take(*id);
    }
}

void NewRowIds::Take(int id) {
    largest_ = std::max(largest_, id);
    if (used_.empty()) {
        taken_.push_back(id);
    } else {
        used_.insert(id);
    }
}

int NewRowIds::Next() {
    if (largest_ < std::numeric_limits<int>::max()) {
        Take(largest_ + 1);
        return largest_;
    }
    // The numbers are looked up only from here on, so they are kept in order only now.
    used_.insert(taken_.begin(), taken_.end());
    taken_.clear();
    // Fewer rows than ints: a free number always exists below the largest.
    while (used_.contains(smallestFree_)) {
        ++smallestFree_;
    }
    used_.insert(smallestFree_);
    return smallestFree_;
}

} // namespace flowsizer
