// The About window's controls, its position over the main window and the mail link.
#include "AboutForm.h"

#include "LinkLabel.h"
#include "Pictures.h"
#include "gui/kit/ApplicationIcon.h"
#include "gui/kit/PictureView.h"
#include "gui/kit/WindowFont.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QUrl>

namespace flowsizer {
namespace {

constexpr QSize kClientSize(564, 284);

const char* const kGreeting =
    "Здравствуйте, уважаемый коллега-вентиляционщик!\n"
    "Эта программа появилась из повседневной работы: подбирать сечения воздуховодов "
    "по таблицам и считать потери давления вручную долго, а ошибиться легко.\n"
    "Все расчеты проверены по формулам справочной литературы и сверены с другими "
    "расчетными программами. Скорость воздуха в прямоугольных воздуховодах "
    "вычисляется правильно.\n"
    "Если вам нужен новый расчет, пришлите формулы с примером расчета, и он может "
    "появиться в следующей версии.\n"
    "Если программа пригодилась, поблагодарить автора можно деньгами или просто "
    "добрым письмом.\n"
    "\n"
    "С уважением, автор программы Flowsizer\n"
    "PS более подробно о программе смотри в файле About.txt";

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, const QRect& rect) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    return label;
}

} // namespace

TAboutForm::TAboutForm(QWidget* mainForm)
    : QDialog(mainForm, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("AboutForm");
    setWindowTitle("О программе...");
    setFont(AboutWindowFont());
    setFixedSize(kClientSize);
    setModal(true);

    QLabel* greeting = AddLabel(this, "lbl_2", kGreeting, {16, 5, 382, 250});
    greeting->setWordWrap(true);
    greeting->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* frame = new QFrame(this);
    frame->setObjectName("bvl_1");
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(404, 8, 154, 145);
    auto* picture = new PictureView(
        [](QSize size, qreal ratio, const QWidget&) { return DuctPicture(size, ratio); }, this);
    picture->setObjectName("Image1");
    picture->setGeometry(410, 8, 140, 137);

    AddLabel(this, "lbl_1", "Электронная почта, для связи со мною-", {16, 261, 205, 13});
    auto* email = new LinkLabel("flowsizer@example.org", this);
    email->setObjectName("lbl_email");
    // As wide as the address needs.
    email->move(230, 261);
    email->adjustSize();
    connect(email, &LinkLabel::clicked, this, &TAboutForm::lbl_emailClick);
}

void TAboutForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QWidget* mainForm = parentWidget()) {
        QRect placed = frameGeometry();
        placed.moveCenter(mainForm->frameGeometry().center());
        move(placed.topLeft());
    }
}

void TAboutForm::lbl_emailClick() {
    setCursor(Qt::WaitCursor);
    QDesktopServices::openUrl(QUrl(kMailLink));
    unsetCursor();
}

} // namespace flowsizer
