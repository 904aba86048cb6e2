// The window «Расчёт по участкам»: the table of a network's sections, its menus, the
// status and summary lines. It binds widgets to the window's logic and nothing more.
#pragma once

#include "NetworkTableModel.h"

#include "app/network/NetworkControls.h"
#include "app/network/NetworkWindowLogic.h"

#include <QMainWindow>

#include <filesystem>
#include <memory>

class QDockWidget;
class QLabel;
class QMenu;
class QTableView;

namespace flowsizer {

class SchematicView;

class NetworkWindow : public QMainWindow, public NetworkControls {
    Q_OBJECT

public:
    // A window with a new project; it deletes itself when closed. The geometry and column
    // widths are read from and kept in `settingsFile`.
    NetworkWindow(std::filesystem::path catalogueFolder, std::filesystem::path settingsFile,
                  QWidget* parent = nullptr);
    ~NetworkWindow() override;

    NetworkWindowLogic& Logic() { return *logic_; }
    QTableView& Table() { return *table_; }

    void SetText(NetworkTextId control, const std::string& text) override;
    void SetToolTip(NetworkTextId control, const std::string& text) override;
    void SetEnabled(NetworkActionId control, bool enabled) override;
    void GridChanged(bool rowsChanged) override;
    void ShowMessage(const std::string& caption, const std::string& text) override;
    void ShowError(const std::string& message) override;
    Answer Ask(const std::string& question) override;
    std::optional<std::filesystem::path> ChooseFile(FileChoice choice,
                                                    const std::string& suggestedName) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildCentre();
    // «Схема сети» docked beside the table, in step with its current row.
    void BuildSchematic();
    void ShowSchematic();
    void RestorePlacement();
    void SavePlacement();
    // The rows of the selection, or the current row; first and count.
    std::pair<int, int> SelectedRows() const;
    int CurrentColumn() const;
    void CopyRows();
    void PasteRows();
    void ExportCsv();
    // The File menu's recent files, read afresh: other windows add to them too.
    void ShowRecentFiles();
    void AddExamples(QMenu& menu);
    void ShowHelp();
    // «Расчётная записка в PDF…» and «… в ODT…»: the note to a file the user names.
    void SaveNote(const std::string& extension, const NetworkWindowLogic::NoteWriter& write);
    void PrintNotePreview();
    // «Местные сопротивления» for the row's ΣKMS.
    void OpenFittingsPicker(int row);
    // «Вентилятор…»: the project's fan.
    void OpenFanDialog();
    // «Параметры проекта…»: the dialog, whose OK stores the project's own data as one edit.
    void OpenProjectSettings();
    // «Создать по шаблону…»: the dialog, whose OK replaces the project.
    void CreateFromTemplate();
    // «Фактические расходы» on or off with its options, and its two columns shown or hidden.
    void ShowActualFlows();

    std::filesystem::path settingsFile_;
    NetworkTableModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* status_ = nullptr;
    QDockWidget* schematicDock_ = nullptr;
    SchematicView* schematic_ = nullptr;
    QLabel* summary_ = nullptr;
    QMenu* recent_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* actualFlows_ = nullptr;
    QAction* withDiaphragms_ = nullptr;
    QString outsideTemperature_; // empty: the project's
    std::unique_ptr<NetworkWindowLogic> logic_;
};

} // namespace flowsizer
