// The length limit of the line edits, set by the evaluator's limit on an expression.
#include "TextLengthGuard.h"

#include "parser/Parser.h"

#include <QApplication>
#include <QValidator>

namespace flowsizer {
namespace {

// The line edit cuts at one character beyond the limit, so an edit that would go further
// still reaches this validator too long and is refused whole.
class LengthValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        if (static_cast<std::size_t>(input.toUtf8().size()) <= kMaxExpressionLength) {
            return Acceptable;
        }
        QApplication::beep();
        return Invalid;
    }
};

} // namespace

void GuardTextLength(QLineEdit& edit) {
    edit.setMaxLength(static_cast<int>(kMaxExpressionLength) + 1);
    edit.setValidator(new LengthValidator(&edit));
}

} // namespace flowsizer
