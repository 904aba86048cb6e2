// The window's pictures: drawn for the device pixel ratio they are shown at, and the
// editor's style icons unchanged by being read late.
#include "gui/kit/WindowFixture.h"

#include "fittings/FittingCatalogue.h"
#include "gui/duct/Pictures.h"
#include "gui/kit/ApplicationIcon.h"
#include "gui/picker/FittingPictures.h"

#include <QImage>
#include <QPushButton>
#include <QStyle>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace flowsizer {
namespace {

// Whether any pixel of the image is not fully transparent.
bool HasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return true;
            }
        }
    }
    return false;
}

TEST(PicturesTest, IconsAreDrawnAtTheDevicePixelRatio) {
    const struct {
        const char* name;
        std::function<QIcon()> icon;
    } icons[] = {
        {"application", ApplicationIcon},
        {"magnifier", MagnifierIcon},
        {"plus", PlusIcon},
        {"cross", CrossIcon},
    };
    for (const auto& c : icons) {
        const QIcon icon = c.icon();
        EXPECT_FALSE(icon.availableSizes().isEmpty()) << c.name;
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << ratio);
            const QPixmap pixmap = icon.pixmap(QSize(16, 16), ratio);
            EXPECT_EQ(pixmap.size(), QSize(16, 16) * ratio);
            EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
            EXPECT_TRUE(HasInk(pixmap.toImage()));
        }
        // A disabled button shows its picture as the style greys it, not as it is.
        EXPECT_NE(icon.pixmap(QSize(16, 16), 1.0, QIcon::Disabled).toImage(),
                  icon.pixmap(QSize(16, 16), 1.0).toImage())
            << c.name;
    }
}

TEST(PicturesTest, SectionPictureHasTheDevicePixelsOfItsRatio) {
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        const QPixmap pixmap = SectionPicture(QSize(117, 99), ratio, QFont(), Qt::black);
        EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
        EXPECT_EQ(pixmap.size(), QSize(117, 99) * ratio) << ratio;
    }
}

// Every kind of fitting has its own schematic, at the size and ratio asked for.
TEST(PicturesTest, EveryFittingHasItsOwnSchematic) {
    for (const qreal ratio : {1.0, 2.0}) {
        std::vector<std::pair<std::string_view, QImage>> drawn;
        for (const fittings::FittingKind* kind : fittings::AllKinds()) {
            SCOPED_TRACE(testing::Message() << kind->code << " at " << ratio);
            const QPixmap pixmap =
                FittingPicture(kind->code, QSize(220, 100), ratio, Qt::black, {});
            EXPECT_EQ(pixmap.size(), QSize(220, 100) * ratio);
            EXPECT_TRUE(HasInk(pixmap.toImage()));
            for (const auto& [code, image] : drawn) {
                EXPECT_NE(image, pixmap.toImage()) << "the same as " << code;
            }
            drawn.emplace_back(kind->code, pixmap.toImage());
        }
    }
}

using EditorIconsTest = WindowFixture;

TEST_F(EditorIconsTest, SortAndSaveShowTheStylesIcons) {
    Start();
    ShowTab(1);
    const struct {
        const char* button;
        QStyle::StandardPixmap icon;
    } buttons[] = {{"SortBtn", QStyle::SP_ArrowDown}, {"SaveBtn", QStyle::SP_DialogSaveButton}};
    for (const auto& c : buttons) {
        const auto& button = Find<QPushButton>(c.button);
        const QIcon expected = button.style()->standardIcon(c.icon);
        for (const qreal ratio : {1.0, 2.0}) {
            EXPECT_EQ(button.icon().pixmap(button.iconSize(), ratio).toImage(),
                      expected.pixmap(button.iconSize(), ratio).toImage())
                << c.button << " at " << ratio;
        }
    }
}

} // namespace
} // namespace flowsizer
