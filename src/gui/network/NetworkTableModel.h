// The network window's table as a Qt item model over the window's logic: it only shows
// the logic's cells and hands edits back to it.
#pragma once

#include "app/network/NetworkWindowLogic.h"

#include <QAbstractTableModel>
#include <QColor>

namespace flowsizer {

// The role of the texts a cell's drop-down offers (a QStringList, empty for none).
inline constexpr int kCellChoicesRole = Qt::UserRole + 1;

class NetworkTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit NetworkTableModel(QObject* parent);

    // The logic whose cells the model shows; until then the table is empty.
    void SetLogic(const NetworkWindowLogic& logic);
    // Empties the table before the logic goes.
    void ForgetLogic();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The logic's cells changed; a reset when rows were added, removed or moved.
    void Refresh(bool rowsChanged);

    // The colour of the read-only result columns.
    void SetButtonFace(const QColor& colour) { buttonFace_ = colour; }

signals:
    void cellEdited(int row, int column, const QString& text);

private:
    const NetworkWindowLogic& Logic() const { return *logic_; }

    const NetworkWindowLogic* logic_ = nullptr;
    QColor buttonFace_;
    int rows_ = 0;
};

} // namespace flowsizer
