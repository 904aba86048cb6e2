// A captioned group of radio buttons with one selected item, like a radio group
// control: items by text, the selection by index.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace flowsizer {

class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& caption, QWidget* parent);

    QStringList Items() const;
    // Keeps the selection when the number of items stays the same.
    void SetItems(const QStringList& items);

    // -1 when no item is selected.
    int ItemIndex() const { return buttons_.checkedId(); }
    // Selects without emitting userChanged.
    void SetItemIndex(int index);

signals:
    // The user selected another item.
    void userChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ArrangeButtons();
    void JoinTabOrder();

    QButtonGroup buttons_;
    bool programWrite_ = false;
};

} // namespace flowsizer
