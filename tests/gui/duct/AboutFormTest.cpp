// The About window: opened modally from the main window, its text, and the mail link.
#include "gui/kit/WindowFixture.h"

#include "gui/duct/AboutForm.h"
#include "gui/duct/LinkLabel.h"

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>

namespace flowsizer {
namespace {

class MailRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

class AboutFormTest : public WindowFixture {
protected:
    TAboutForm& StartWithAbout() {
        TmainForm& window = Start();
        about_ = new TAboutForm(&window);
        window.SetAboutForm(about_);
        return *about_;
    }

    TAboutForm* about_ = nullptr;
};

TEST_F(AboutFormTest, AboutLinkOpensTheWindowModallyOverTheMainWindow) {
    struct Seen {
        QString title;
        QSize size;
        QPoint centre;
        bool modal = false;
    };
    std::vector<Seen> seen;
    Modals().SetInspector([&](QWidget& modal) {
        seen.push_back(
            {modal.windowTitle(), modal.size(), modal.frameGeometry().center(), modal.isModal()});
    });
    StartWithAbout();
    auto& link = Find<LinkLabel>("lbl_About");
    for (int opening = 0; opening < 2; ++opening) {
        QTest::mouseClick(&link, Qt::LeftButton);
    }
    EXPECT_EQ(Modals().Seen(),
              (std::vector<std::string>{"window: AboutForm", "window: AboutForm"}));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().title, "О программе...");
    EXPECT_EQ(seen.front().size, QSize(564, 284));
    EXPECT_TRUE(seen.front().modal);
    EXPECT_LE((seen.front().centre - Window().frameGeometry().center()).manhattanLength(), 2);
}

// The window is made when it is first opened, not with the main window.
TEST_F(AboutFormTest, MadeWhenFirstOpened) {
    TmainForm& window = Start();
    EXPECT_EQ(window.findChild<TAboutForm*>(), nullptr);
    for (int opening = 0; opening < 2; ++opening) {
        QTest::mouseClick(&Find<LinkLabel>("lbl_About"), Qt::LeftButton);
    }
    EXPECT_EQ(Modals().Seen(),
              (std::vector<std::string>{"window: AboutForm", "window: AboutForm"}));
    EXPECT_EQ(window.findChildren<TAboutForm*>().size(), 1);
}

TEST_F(AboutFormTest, GreetingFitsItsLabelAndEndsWithThePointerToAboutTxt) {
    TAboutForm& about = StartWithAbout();
    const auto* greeting = about.findChild<QLabel*>("lbl_2");
    ASSERT_NE(greeting, nullptr);
    EXPECT_TRUE(
        greeting->text().endsWith("\nPS более подробно о программе смотри в файле About.txt"));
    EXPECT_TRUE(greeting->wordWrap());
    EXPECT_LE(greeting->heightForWidth(greeting->width()), greeting->height());
    EXPECT_EQ(greeting->geometry(), QRect(16, 5, 382, 250));
}

TEST_F(AboutFormTest, MailLinkOpensAMessageWithTheSubjectAndRestoresTheCursor) {
    MailRecorder mail;
    QDesktopServices::setUrlHandler("mailto", &mail, "Open");
    TAboutForm& about = StartWithAbout();
    auto* email = about.findChild<LinkLabel*>("lbl_email");
    ASSERT_NE(email, nullptr);
    emit email->clicked();
    QDesktopServices::unsetUrlHandler("mailto");

    ASSERT_EQ(mail.opened.size(), 1);
    EXPECT_EQ(mail.opened.front().scheme(), "mailto");
    EXPECT_EQ(mail.opened.front().path(), "flowsizer@example.org");
    EXPECT_EQ(mail.opened.front().query(), "Subject=Flowsizer");
    EXPECT_EQ(email->text(), "flowsizer@example.org");
    EXPECT_EQ(about.cursor().shape(), Qt::ArrowCursor);
}

} // namespace
} // namespace flowsizer

#include "AboutFormTest.moc"
