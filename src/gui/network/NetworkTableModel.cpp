// Cells of the network table for Qt's views: texts, edit texts, bold, red and tooltips.
#include "NetworkTableModel.h"

#include <QBrush>
#include <QFont>

namespace flowsizer {

NetworkTableModel::NetworkTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void NetworkTableModel::SetLogic(const NetworkWindowLogic& logic) {
    logic_ = &logic;
    Refresh(true);
}

void NetworkTableModel::ForgetLogic() {
    beginResetModel();
    logic_ = nullptr;
    rows_ = 0;
    endResetModel();
}

int NetworkTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int NetworkTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kNetworkColumns;
}

QVariant NetworkTableModel::data(const QModelIndex& index, int role) const {
    if (logic_ == nullptr || !index.isValid() || index.row() >= Logic().RowCount()) {
        return {};
    }
    const NetworkCell& cell = Logic().Cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(cell.text);
    case Qt::EditRole:
        return QString::fromStdString(Logic().TypedText(index.row(), index.column()));
    case kCellChoicesRole: {
        QStringList choices;
        for (const std::string& choice : Logic().CellChoices(index.row(), index.column())) {
            choices.push_back(QString::fromStdString(choice));
        }
        return choices;
    }
    case Qt::ToolTipRole: {
        std::string tip = cell.tooltip;
        if (IsInputColumn(index.column()) && !Logic().RowIssues(index.row()).empty()) {
            tip += (tip.empty() ? "" : "\n") + Logic().RowIssues(index.row()).front();
        }
        return tip.empty() ? QVariant() : QVariant(QString::fromStdString(tip));
    }
    case Qt::FontRole:
        if (cell.bold || cell.computed) {
            QFont font;
            font.setBold(cell.bold);
            font.setItalic(cell.computed);
            return font;
        }
        return {};
    case Qt::ForegroundRole:
        if (cell.alert) {
            return QBrush(Qt::red);
        }
        // A calculated value is no text of the project: grey, as a hint is.
        return cell.computed ? QVariant(QBrush(Qt::darkGray)) : QVariant();
    case Qt::BackgroundRole:
        return IsInputColumn(index.column()) ? QVariant() : QVariant(QBrush(buttonFace_));
    case Qt::TextAlignmentRole:
        return index.column() == ColumnIndex(NetworkColumn::Note) ||
                       index.column() == ColumnIndex(NetworkColumn::Diaphragm) ||
                       index.column() == ColumnIndex(NetworkColumn::Shape) ||
                       index.column() == ColumnIndex(NetworkColumn::Material)
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant NetworkTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    }
    const auto text = [](std::string_view view) {
        return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
    };
    switch (role) {
    case Qt::DisplayRole:
        return text(NetworkColumnCaption(section));
    case Qt::ToolTipRole:
        return text(NetworkColumnHint(section));
    default:
        return {};
    }
}

Qt::ItemFlags NetworkTableModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return IsInputColumn(index.column()) ? flags | Qt::ItemIsEditable : flags;
}

bool NetworkTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !IsInputColumn(index.column())) {
        return false;
    }
    emit cellEdited(index.row(), index.column(), value.toString());
    return true;
}

void NetworkTableModel::Refresh(bool rowsChanged) {
    if (logic_ == nullptr) {
        return;
    }
    if (rowsChanged || rows_ != Logic().RowCount()) {
        beginResetModel();
        rows_ = Logic().RowCount();
        endResetModel();
        return;
    }
    if (rows_ > 0) {
        emit dataChanged(index(0, 0), index(rows_ - 1, kNetworkColumns - 1));
    }
}

} // namespace flowsizer
