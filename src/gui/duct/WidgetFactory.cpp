// The window's controls with their names, captions and design geometry.
#include "WidgetFactory.h"

#include "TextLengthGuard.h"

#include "app/duct/ControlTable.h"

#include <QApplication>

#include <algorithm>

namespace flowsizer {
namespace {

constexpr int kLabelSpacing = 3;
constexpr int kComboHeight = 21;

template <typename Widget> Widget* Named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// The width a label's lines need, measured line by line: cheaper than the label's size
// hint, which lays the text out as a paragraph.
int TextWidth(const QLabel& label) {
    const QFontMetrics metrics = label.fontMetrics();
    int width = 0;
    for (const QString& line : label.text().split(QLatin1Char('\n'))) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    return width;
}

// A widget of the logic's controls carries the control's name, by which the window's
// controls interface finds it.
template <typename Widget> Widget* Named(Widget* widget, AnyControlId control) {
    return Named(widget, ObjectName(control));
}

} // namespace

QString ObjectName(AnyControlId control) {
    return QString::fromStdString(NameOf(control));
}

QLineEdit* MakeEdit(QWidget* parent, EditId control, const QRect& rect) {
    auto* edit = Named(new QLineEdit(parent), control);
    edit->setGeometry(rect);
    GuardTextLength(*edit);
    return edit;
}

QLineEdit* MakeLabelledEdit(QWidget* parent, EditId control, const QString& caption,
                            const QRect& rect) {
    QLineEdit* edit = MakeEdit(parent, control, rect);
    MakeCaptionAbove(parent, edit, caption, static_cast<int>(caption.count(QLatin1Char('\n'))) + 1);
    return edit;
}

QLabel* MakeCaptionAbove(QWidget* parent, QWidget* field, const QString& caption, int lines) {
    auto* label = Named(new QLabel(caption, parent), field->objectName() + "Label");
    // A caption without its own line breaks that needs several lines wraps within the
    // field's width; any other keeps its natural width.
    const bool wraps = lines > 1 && !caption.contains(QLatin1Char('\n'));
    label->setWordWrap(wraps);
    const int width = wraps ? field->width() : std::max(field->width(), TextWidth(*label));
    const int height = lines * kCaptionLineHeight;
    label->setGeometry(field->x(), field->y() - kLabelSpacing - height, width, height);
    NameByLabel(*label, *field);
    return label;
}

void NameByLabel(QLabel& label, QWidget& field) {
    label.setBuddy(&field);
    field.setAccessibleName(FlatCaption(label.text()));
}

QString FlatCaption(const QString& caption) {
    QString flat = caption;
    flat.replace(QStringLiteral("- "), QString());
    return flat.simplified();
}

QLabel* MakeLabel(QWidget* parent, LabelId control, QPoint position) {
    return MakeLabel(parent, ObjectName(control),
                     QString::fromStdString(DeclarationOf(control).text), position);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QPoint position) {
    auto* label = Named(new QLabel(text, parent), name);
    label->move(position);
    label->adjustSize();
    return label;
}

QComboBox* MakeComboBox(QWidget* parent, ComboBoxId control, QPoint position, int width) {
    auto* combo = Named(new QComboBox(parent), control);
    combo->setEditable(true);
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setGeometry(position.x(), position.y(), width, kComboHeight);
    GuardTextLength(*combo->lineEdit());
    return combo;
}

RadioGroup* MakeRadioGroup(QWidget* parent, RadioGroupId control, const QString& caption,
                           const QRect& rect) {
    auto* group = Named(new RadioGroup(caption, parent), control);
    group->setGeometry(rect);
    return group;
}

QCheckBox* MakeCheckBox(QWidget* parent, CheckBoxId control, const QString& caption,
                        const QRect& rect) {
    auto* box = Named(new QCheckBox(caption, parent), control);
    box->setGeometry(rect);
    return box;
}

QPushButton* MakeButton(QWidget* parent, ButtonId control, const QString& caption,
                        const QRect& rect, const QIcon& icon) {
    auto* button = Named(new QPushButton(icon, caption, parent), control);
    button->setGeometry(rect);
    // Enter on a focused button presses that button, as on any other button of the window.
    button->setAutoDefault(true);
    return button;
}

QGroupBox* MakeGroupBox(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& rect) {
    auto* group = Named(new QGroupBox(caption, parent), name);
    group->setGeometry(rect);
    return group;
}

void SetButtonFace(QWidget* field, bool buttonFace) {
    const QPalette standard = QApplication::palette(field);
    QPalette palette = field->palette();
    palette.setBrush(QPalette::Base, buttonFace ? standard.button() : standard.base());
    field->setPalette(palette);
}

StringGrid* MakeGrid(QWidget* parent, GridId control, const QRect& rect) {
    const ControlDeclaration& declared = DeclarationOf(control);
    auto* grid = Named(new StringGrid(declared.columns, declared.rows, parent), control);
    grid->setGeometry(rect);
    return grid;
}

} // namespace flowsizer
