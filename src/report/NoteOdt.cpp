// OpenDocument's content, styles and manifest of a note, in a stored ZIP.
#include "NoteOdt.h"

#include "ExportFile.h"
#include "StoredZip.h"

#include "platform/Version.h"

#include <algorithm>

namespace flowsizer {
namespace {

// Turns a note into an OpenDocument package in memory: a body, a style sheet with the running
// header and footer, and a manifest, handed to StoredZip as named entries. While the body is
// written, each fan chart is drawn and its PNG appended to a shared list; the manifest and the
// picture members are made from that list, so the body has to be built first. The body refers to
// paragraph styles by name alone, so a name used there must match one defined in Styles.
constexpr const char* kMimeType = "application/vnd.oasis.opendocument.text";

// Shared by the roots of content.xml and styles.xml. It starts with a space because it is appended
// directly to the element's name.
constexpr const char* kNamespaces =
    R"( xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0")"
    R"( xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0")"
    R"( xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0")"
    R"( xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0")"
    R"( xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0")"
    R"( xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0")"
    R"( xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0")"
    R"( xmlns:xlink="http://www.w3.org/1999/xlink")"
    R"( office:version="1.2")";

// Text as XML character data: markup escaped, line breaks and tabs as ODF's own elements,
// and the control characters XML 1.0 cannot hold left out.
std::string Xml(const std::string& text) {
    std::string out;
    // Only a lower bound: escapes and ODF elements make the result longer than the text.
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\n':
            out += "<text:line-break/>";
            break;
        case '\t':
            out += "<text:tab/>";
            break;
        default:
            // The cast keeps UTF-8 text whole: where char is signed, a byte such as 0xD0, which
            // starts many Cyrillic letters, is -48 and would be dropped as a control character. A
            // carriage return is let through because XML 1.0 permits it.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\r') {
                out += c;
            }
        }
    }
    return out;
}

// Escapes the text itself, so callers pass it raw; escaping it beforehand would print "&amp;"
// literally. The style name is inserted as it is and must be plain.
std::string Paragraph(const char* style, const std::string& text) {
    return std::string("<text:p text:style-name=\"") + style + "\">" + Xml(text) + "</text:p>";
}

// Pads a short row with empty cells, so that it has as many as the table declares: two texts in a
// table of four columns give two filled cells and two empty ones. Cells past `columns` would be
// left out, which is why Table passes the widest count.
std::string Row(const std::vector<std::string>& cells, std::size_t columns, const char* style) {
    std::string row = "<table:table-row>";
    for (std::size_t c = 0; c < columns; ++c) {
        row += R"(<table:table-cell table:style-name="Cell" office:value-type="string">)" +
               Paragraph(style, c < cells.size() ? cells[c] : std::string()) +
               "</table:table-cell>";
    }
    return row + "</table:table-row>";
}

std::string Table(const ReportTable& table, int number) {
    // The widest of the header and the rows sets the column count: a header of 3 captions over a
    // row of 5 cells gives 5 columns, and the header is padded with two empty cells.
    std::size_t columns = table.header.size();
    for (const auto& row : table.rows) {
        columns = std::max(columns, row.size());
    }
    std::string xml = table.title.empty() ? "" : Paragraph("TableTitle", table.title);
    xml += "<table:table table:name=\"Таблица" + std::to_string(number) +
           "\"><table:table-column table:number-columns-repeated=\"" + std::to_string(columns) +
           "\"/>";
    // A table without captions gets no header group, rather than an empty one.
    if (!table.header.empty()) {
        xml += "<table:table-header-rows>" + Row(table.header, columns, "TableHeading") +
               "</table:table-header-rows>";
    }
    for (const auto& row : table.rows) {
        xml += Row(row, columns, "TableContents");
    }
    return xml + "</table:table>";
}

// The chart in a paragraph of its own, as large as the text is wide.
std::string Picture(const std::string& name, int number) {
    // The name is a path inside the package and has to equal the archive member's name, or the
    // reader finds no image. The frame's size is fixed here and not read from the PNG, so the
    // picture should be drawn in the same 4:3 ratio. Anchored as a character, the frame moves with
    // its paragraph.
    return std::string(R"(<text:p text:style-name="Text_20_body">)") +
           R"(<draw:frame draw:name="График)" + std::to_string(number) +
           R"(" text:anchor-type="as-char" svg:width="16cm" svg:height="12cm">)" +
           R"(<draw:image xlink:href=")" + name +
           R"(" xlink:type="simple" xlink:show="embed" xlink:actuate="onLoad"/>)" +
           "</draw:frame></text:p>";
}

// The PNG files of the pictures, by their names in the package.
using PictureFiles = std::vector<std::pair<std::string, std::string>>;

// Writes the blocks in their order in the note. `files` is an output: it receives one PNG for each
// chart drawn, and its size also numbers the charts.
std::string Content(const NoteDocument& note, const NotePictures& pictures, PictureFiles& files) {
    std::string body = Paragraph("Title", note.title) + Paragraph("Subtitle", note.subtitle);
    // An empty date leaves no paragraph behind, so the first block follows the subtitle.
    if (!note.date.empty()) {
        body += Paragraph("Date", note.date);
    }
    // Counts tables only, not blocks, and is raised before use, so the names in the document start
    // at 1 and do not repeat.
    int tables = 0;
    for (const NoteBlock& block : note.blocks) {
        switch (block.kind) {
        case NoteBlock::Kind::Heading:
            body += R"(<text:h text:style-name="Heading_20_1" text:outline-level="1">)" +
                    Xml(block.text) + "</text:h>";
            break;
        case NoteBlock::Kind::Paragraph:
            body += Paragraph("Text_20_body", block.text);
            break;
        case NoteBlock::Kind::Formula:
            body += Paragraph("Formula", block.text);
            break;
        case NoteBlock::Kind::Error:
            body += Paragraph("Error", block.text);
            break;
        case NoteBlock::Kind::Table:
            body += Table(block.table, ++tables);
            break;
        // This writer does not draw schematics, with or without a picture function: the block's
        // sentence stands in for the drawing.
        case NoteBlock::Kind::Schematic:
            body += Paragraph("Text_20_body", block.text);
            break;
        case NoteBlock::Kind::FanChart:
            // An empty std::function tests false; calling it would throw std::bad_function_call.
            if (!pictures) {
                body += Paragraph("Text_20_body", block.text);
                break;
            }
            // The number is taken before the entry is added, so the first chart, with the list
            // still empty, becomes Pictures/chart1.png.
            files.emplace_back("Pictures/chart" + std::to_string(files.size() + 1) + ".png",
                               pictures(*block.fanChart));
            // Now the size counts the new entry too, so the frame's number equals the one in the
            // file name: 1 for chart1.png.
            body += Picture(files.back().first, static_cast<int>(files.size()));
            break;
        }
    }
    // The cell style is defined here because styles.xml holds only paragraph styles and the page's
    // layout. Its name is the one Row puts on each cell. The body is already escaped and must not
    // be escaped again.
    return std::string(R"(<?xml version="1.0" encoding="UTF-8"?>)") + "<office:document-content" +
           kNamespaces +
           R"(><office:automatic-styles><style:style style:name="Cell" style:family="table-cell">)"
           R"(<style:table-cell-properties fo:border="0.5pt solid #000000" fo:padding="0.05cm"/>)"
           R"(</style:style></office:automatic-styles><office:body><office:text>)" +
           body + "</office:text></office:body></office:document-content>";
}

// `paragraph` and `text` are ready XML attributes, not words to print, and are inserted unescaped.
// An empty string gives a properties element without attributes, which leaves those properties to
// the parent style, Standard.
std::string ParagraphStyle(const char* name, const std::string& paragraph,
                           const std::string& text) {
    return std::string(
               R"(<style:style style:family="paragraph" style:parent-style-name="Standard")") +
           " style:name=\"" + name + "\"><style:paragraph-properties " + paragraph +
           "/><style:text-properties " + text + "/></style:style>";
}

std::string Styles(const NoteDocument& note) {
    // Kept as raw text, since Paragraph escapes it when the header is built below.
    const std::string running =
        std::string(ApplicationTitle()) + " — " + note.title + ": " + note.subtitle;
    // In ODF style names "_20_" stands for a space, hex 20, so Text_20_body is "Text body". The
    // margins leave 21 - 2 - 1 = 18 cm for the text, enough for the 16 cm chart frame; a change to
    // the margins has to keep that room. The master page finds its layout by the name A4, so the
    // two must be renamed together.
    return std::string(R"(<?xml version="1.0" encoding="UTF-8"?>)") + "<office:document-styles" +
           kNamespaces + "><office:styles>" +
           R"(<style:default-style style:family="paragraph"><style:text-properties)"
           R"( style:font-name="Liberation Serif" fo:font-family="'Liberation Serif'")"
           R"( fo:font-size="10.5pt" fo:language="ru" fo:country="RU"/></style:default-style>)"
           R"(<style:style style:name="Standard" style:family="paragraph" style:class="text"/>)" +
           ParagraphStyle("Text_20_body", R"(fo:margin-bottom="0.15cm")", "") +
           ParagraphStyle("Title", R"(fo:text-align="center")",
                          R"(fo:font-size="16pt" fo:font-weight="bold")") +
           ParagraphStyle("Subtitle", R"(fo:text-align="center" fo:margin-bottom="0.2cm")",
                          R"(fo:font-size="12pt")") +
           ParagraphStyle("Date", R"(fo:text-align="end" fo:margin-bottom="0.3cm")", "") +
           ParagraphStyle(
               "Heading_20_1",
               R"(fo:margin-top="0.4cm" fo:margin-bottom="0.2cm" fo:keep-with-next="always")",
               R"(fo:font-size="12.5pt" fo:font-weight="bold")") +
           ParagraphStyle("Formula", R"(fo:margin-left="0.5cm" fo:margin-bottom="0.1cm")",
                          R"(fo:font-style="italic")") +
           ParagraphStyle("Error", R"(fo:margin-bottom="0.1cm")", R"(fo:color="#c00000")") +
           ParagraphStyle("TableTitle", R"(fo:margin-top="0.2cm" fo:keep-with-next="always")",
                          R"(fo:font-weight="bold")") +
           ParagraphStyle("TableHeading", R"(fo:text-align="center")",
                          R"(fo:font-size="9pt" fo:font-weight="bold")") +
           ParagraphStyle("TableContents", R"(fo:text-align="start")", R"(fo:font-size="9pt")") +
           ParagraphStyle("Header", R"(fo:text-align="center")", R"(fo:font-size="8pt")") +
           ParagraphStyle("Footer", R"(fo:text-align="center")", R"(fo:font-size="8pt")") +
           "</office:styles><office:automatic-styles>" +
           R"(<style:page-layout style:name="A4"><style:page-layout-properties)"
           R"( fo:page-width="21cm" fo:page-height="29.7cm" fo:margin-top="1cm")"
           R"( fo:margin-bottom="1cm" fo:margin-left="2cm" fo:margin-right="1cm"/>)"
           R"(<style:header-style><style:header-footer-properties fo:min-height="0.5cm")"
           R"( fo:margin-bottom="0.3cm"/></style:header-style>)"
           R"(<style:footer-style><style:header-footer-properties fo:min-height="0.5cm")"
           R"( fo:margin-top="0.3cm"/></style:footer-style></style:page-layout>)"
           "</office:automatic-styles><office:master-styles>" +
           R"(<style:master-page style:name="Standard" style:page-layout-name="A4">)" +
           "<style:header>" + Paragraph("Header", running) + "</style:header>" +
           R"(<style:footer><text:p text:style-name="Footer">Страница )"
           R"(<text:page-number text:select-page="current"/> из <text:page-count/></text:p>)"
           "</style:footer></style:master-page></office:master-styles></office:document-styles>";
}

// Gives an empty string when no chart was drawn, which leaves the manifest with its fixed entries.
std::string PictureEntries(const PictureFiles& pictures) {
    std::string entries;
    for (const auto& [name, bytes] : pictures) {
        entries += R"(<manifest:file-entry manifest:full-path=")" + name +
                   R"(" manifest:media-type="image/png"/>)";
    }
    return entries;
}

// The root entry "/" carries the type of the whole package and takes it from the same constant as
// the mimetype member, so the two cannot differ.
std::string Manifest(const PictureFiles& pictures) {
    return std::string(R"(<?xml version="1.0" encoding="UTF-8"?>)") +
           R"(<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0")"
           R"( manifest:version="1.2"><manifest:file-entry manifest:full-path="/")"
           R"( manifest:version="1.2" manifest:media-type=")" +
           kMimeType +
           R"("/><manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>)"
           R"(<manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/>)" +
           PictureEntries(pictures) + "</manifest:manifest>";
}

} // namespace

std::string NoteOdt(const NoteDocument& note, const NotePictures& pictures) {
    PictureFiles files;
    const std::string content = Content(note, pictures, files);
    // The mimetype comes first and stored, so that a reader knows the file by its start.
    std::vector<std::pair<std::string, std::string>> entries = {
        {"mimetype", kMimeType},
        {"content.xml", content},
        {"styles.xml", Styles(note)},
        {"META-INF/manifest.xml", Manifest(files)}};
    // The pictures go in under the names that the body's links and the manifest already use.
    entries.insert(entries.end(), files.begin(), files.end());
    return StoredZip(entries);
}

// The package is complete in memory before the export writer is called, so an exception while
// drawing a chart or packing comes before that call.
void WriteNoteOdt(const NoteDocument& note, const std::filesystem::path& file,
                  const NotePictures& pictures) {
    WriteExportFile(file, NoteOdt(note, pictures));
}

} // namespace flowsizer
