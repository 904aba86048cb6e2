// The network's schematic beside the table: drawn at the window's font size, scrolled, a
// section chosen by a click on its line or labels.
#pragma once

#include "schematic/Schematic.h"

#include <QScrollArea>

#include <optional>

namespace flowsizer {

class SchematicCanvas;

class SchematicView : public QScrollArea {
    Q_OBJECT

public:
    explicit SchematicView(QWidget* parent);

    void Show(Schematic schematic);
    // Marks the section chosen in the table and scrolls it into sight.
    void Select(std::optional<int> id);
    const Schematic& Shown() const;
    std::optional<int> Selected() const;

signals:
    void sectionClicked(int id);

private:
    SchematicCanvas* canvas_ = nullptr;
};

} // namespace flowsizer
