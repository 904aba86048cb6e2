// Qt's own texts follow the user's language: the context menu of a line edit in Russian.
#include "gui/kit/QtTranslations.h"

#include <QAction>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace flowsizer {
namespace {

bool HasCyrillic(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) {
            return true;
        }
    }
    return false;
}

// Removes the translators the test installs, so later tests in this process see Qt's texts
// untranslated again.
struct ApplicationTranslatorsRemoved {
    ~ApplicationTranslatorsRemoved() {
        qDeleteAll(
            QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
    }
};

TEST(QtTranslationsTest, LineEditContextMenuInRussian) {
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QTranslator probe;
    if (!probe.load(russian, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        GTEST_SKIP() << "Qt's Russian translations are not installed (qt6-translations-l10n)";
    }
    const ApplicationTranslatorsRemoved removed;
    ASSERT_TRUE(InstallQtTranslations(russian));
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    const QList<QAction*> actions = menu->actions();
    ASSERT_FALSE(actions.isEmpty());
    for (const QAction* action : actions) {
        if (!action->isSeparator()) {
            EXPECT_TRUE(HasCyrillic(action->text())) << action->text().toStdString();
        }
    }
    // The program's own texts are not Qt's and stay as they are.
    EXPECT_EQ(QCoreApplication::translate("flowsizer", "Подбор размера"),
              QStringLiteral("Подбор размера"));
}

} // namespace
} // namespace flowsizer
