// The editors of the network table's cells: drop-downs of the shapes, the materials and the
// sizes (which may be typed too), and ΣKMS with a "…" to «Местные сопротивления».
#pragma once

#include <QStyledItemDelegate>

namespace flowsizer {

class NetworkCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit NetworkCellDelegate(QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    QWidget* ChoicesEditor(QWidget* parent, const QModelIndex& index,
                           const QStringList& choices) const;
    QWidget* KmsEditor(QWidget* parent, const QStyleOptionViewItem& option,
                       const QModelIndex& index) const;

signals:
    // The "…" of a row's ΣKMS was pressed; the cell's editor has handed back its text.
    void fittingsRequested(int row);
};

} // namespace flowsizer
