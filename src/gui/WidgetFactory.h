// Creates the window's controls at their design positions, each named after its control.
#pragma once

#include "RadioGroup.h"
#include "StringGrid.h"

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

// The height of one line of the window's captions.
inline constexpr int kCaptionLineHeight = 13;

QLineEdit* MakeEdit(QWidget* parent, const QString& name, const QRect& rect);
// An edit with its caption label above it; "\n" in the caption breaks it onto a
// second line.
QLineEdit* MakeLabelledEdit(QWidget* parent, const QString& name, const QString& caption,
                            const QRect& rect);
// A caption label of `lines` lines whose bottom lies just above `field`, named after
// the field with "Label" appended and naming the field (see NameByLabel).
QLabel* MakeCaptionAbove(QWidget* parent, QWidget* field, const QString& caption, int lines = 1);
// Makes `label` the field's buddy and its text the field's accessible name, for screen
// readers and for the label's own keyboard shortcut.
void NameByLabel(QLabel& label, QWidget& field);
// A caption as one line: its line breaks, hyphenations and surrounding spaces removed.
QString FlatCaption(const QString& caption);
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QPoint position);
// A combo box that also takes typed text, without completion or insertion of typed texts.
QComboBox* MakeComboBox(QWidget* parent, const QString& name, QPoint position, int width);
RadioGroup* MakeRadioGroup(QWidget* parent, const QString& name, const QString& caption,
                           const QRect& rect);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& rect);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& rect, const QIcon& icon = {});
QGroupBox* MakeGroupBox(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& rect);
// Draws a field's background in the button colour, or back in the standard one.
void SetButtonFace(QWidget* field, bool buttonFace);
StringGrid* MakeGrid(QWidget* parent, const QString& name, int columns, int rows,
                     const QRect& rect);

} // namespace flowsizer
