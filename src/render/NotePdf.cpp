// The note as PDF bytes, through Qt's PDF writer.
#include "NotePdf.h"

#include "NoteLayout.h"

#include "platform/Version.h"
#include "report/ExportFile.h"

#include <QBuffer>
#include <QPdfWriter>

namespace flowsizer {

void PrintNote(const NoteDocument& note, QPagedPaintDevice& device) {
    PrepareNotePage(device);
    PaintNotePages(LayOutNote(note, device), device);
}

QByteArray NotePdf(const NoteDocument& note) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setTitle(QString::fromStdString(note.title + " — " + note.subtitle));
        writer.setCreator(ApplicationTitle());
        PrintNote(note, writer);
    }
    return bytes;
}

void WriteNotePdf(const NoteDocument& note, const std::filesystem::path& file) {
    const QByteArray pdf = NotePdf(note);
    WriteExportFile(file, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

} // namespace flowsizer
