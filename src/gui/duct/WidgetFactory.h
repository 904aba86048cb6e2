// Creates the window's controls at their design positions, each named after its control.
#pragma once

#include "RadioGroup.h"
#include "StringGrid.h"

#include "app/duct/ControlIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>

namespace flowsizer {

// The object name of a control's widget: the control's name.
QString ObjectName(AnyControlId control);

// The height of one line of the window's captions.
inline constexpr int kCaptionLineHeight = 13;

QLineEdit* MakeEdit(QWidget* parent, EditId control, const QRect& rect);
// An edit with its caption label above it; "\n" in the caption breaks it onto a
// second line.
QLineEdit* MakeLabelledEdit(QWidget* parent, EditId control, const QString& caption,
                            const QRect& rect);
// A caption label of `lines` lines whose bottom lies just above `field`, named after
// the field with "Label" appended and naming the field (see NameByLabel).
QLabel* MakeCaptionAbove(QWidget* parent, QWidget* field, const QString& caption, int lines = 1);
// Makes `label` the field's buddy and its text the field's accessible name, for screen
// readers and for the label's own keyboard shortcut.
void NameByLabel(QLabel& label, QWidget& field);
// A caption as one line: its line breaks, hyphenations and surrounding spaces removed.
QString FlatCaption(const QString& caption);
// A label of the logic's controls takes its text from the control table; a plain caption
// is named here.
QLabel* MakeLabel(QWidget* parent, LabelId control, QPoint position);
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QPoint position);
// A combo box that also takes typed text, without completion or insertion of typed texts.
QComboBox* MakeComboBox(QWidget* parent, ComboBoxId control, QPoint position, int width);
RadioGroup* MakeRadioGroup(QWidget* parent, RadioGroupId control, const QString& caption,
                           const QRect& rect);
QCheckBox* MakeCheckBox(QWidget* parent, CheckBoxId control, const QString& caption,
                        const QRect& rect);
QPushButton* MakeButton(QWidget* parent, ButtonId control, const QString& caption,
                        const QRect& rect, const QIcon& icon = {});
QGroupBox* MakeGroupBox(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& rect);
// Draws a field's background in the button colour, or back in the standard one.
void SetButtonFace(QWidget* field, bool buttonFace);
// With the columns and rows that the control table declares.
StringGrid* MakeGrid(QWidget* parent, GridId control, const QRect& rect);

} // namespace flowsizer
