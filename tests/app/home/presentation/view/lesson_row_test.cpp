#include "home/presentation/view/lesson_list/lesson_row.h"

#include "core/util/dialogs/apply_theme.h"
#include "support/accessibility_probe.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tavrinex;
using namespace tavrinex::testing;
using namespace Qt::Literals::StringLiterals;

namespace {

LessonBaseEntity lesson(int number, const QString& name)
{
    LessonBaseEntity lesson;
    lesson.number = number;
    lesson.name = name;
    return lesson;
}

// Two rows of Devanagari names, shown in a window of the theme.
struct TwoRows {
    explicit TwoRows(const ThemeData& theme)
    {
        applyTheme(root, theme);
        auto* layout = new QVBoxLayout(&root);
        layout->addWidget(first);
        layout->addWidget(second);
        root.resize(600, 200);
        showActive(root);
    }

    QWidget root;
    LessonRow* first = new LessonRow(lesson(1, u"अक्षर परिचय"_s), [] {}, [] {}, &root);
    LessonRow* second = new LessonRow(lesson(2, u"शब्द अभ्यास"_s), [] {}, [] {}, &root);
};

// Pixels of the row drawn close to the colour.
int pixelsNear(LessonRow& row, QColor colour)
{
    const QImage image = row.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += std::abs(qGray(image.pixel(x, y)) - qGray(colour.rgb())) < 96 ? 1 : 0;
    return count;
}

// Pixels of the row drawn in the theme's dark text colour; none means the row shows nothing.
int textPixels(LessonRow& row) { return pixelsNear(row, Qt::black); }

// Every row shows its number and name on the theme's background, the focused one in the
// highlight's colours, as the focus moves on.
TEST(LessonRow, EveryRowShowsItsTextNotOnlyTheFocusedOne)
{
    TwoRows rows(ThemeData{});
    LessonRow* first = rows.first;
    LessonRow* second = rows.second;

    first->setFocus();
    QApplication::processEvents();
    EXPECT_GT(textPixels(*second), 20);

    second->setFocus();
    QApplication::processEvents();
    EXPECT_GT(textPixels(*first), 20);
}

// The rows show the learner's theme, light on dark as well as dark on light: the focused row on
// the theme's highlight, the others' texts in the theme's text colour, all at its text size.
TEST(LessonRow, RowsShowTheThemesTextColourAndSize)
{
    const ThemeData themes[] = {{Brightness::light, 0xFFFFFFFF, 0xFF000000, 26},
                                {Brightness::dark, 0xFF000000, 0xFFFFFFFF, 22}};
    for (const ThemeData& theme : themes) {
        SCOPED_TRACE(theme.fontSize);
        TwoRows rows(theme);
        LessonRow* focused = rows.first;
        LessonRow* other = rows.second;
        focused->setFocus();
        QApplication::processEvents();

        EXPECT_GT(pixelsNear(*focused, rows.root.palette().color(QPalette::Highlight)),
                  focused->width() * focused->height() / 2);
        EXPECT_GT(pixelsNear(*other, QColor::fromRgba(theme.foregroundColor)), 20);
        for (const QLabel* text : other->findChildren<QLabel*>())
            EXPECT_EQ(text->font().pixelSize(), int(theme.fontSize));
    }
}

}  // namespace
