// The actions that take results out of the window: copy to the clipboard (the context
// menu item «Копировать» and Ctrl+C on the results grid), the CSV export and the
// calculation note as PDF or on a printer, on the results grid and on the heater and
// supply-air groups.
#pragma once

#include <QObject>

class QGroupBox;
class QWidget;

namespace flowsizer {

class Form;
class StringGrid;

class ResultsActions : public QObject {
    Q_OBJECT

public:
    // Installs the actions on the window's results grid and two calculation groups.
    ResultsActions(QWidget& window, Form& form);
    // Installs them on the calculation groups built since, on their page's first showing.
    void AddGroupMenus();

    // What «Копировать» puts on the clipboard, as tab-separated text and as HTML.
    void CopyGrid() const;
    void CopyHeater() const;
    void CopySupplyAir() const;
    // Asks for a file name and writes the CSV there.
    void SaveCsv() const;
    // Asks for a file name and writes the calculation note there as PDF.
    void SaveNotePdf() const;
    void SaveNoteOdt() const;
    // Shows the note in a print preview, from which it goes to a printer.
    void PrintNotePreview() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddMenu(QWidget& widget, void (ResultsActions::*copy)() const);

    QWidget& window_;
    Form& form_;
    StringGrid* grid_ = nullptr;
};

} // namespace flowsizer
