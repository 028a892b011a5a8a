#include "home/presentation/view/lesson_list/lesson_row.h"

#include "core/util/dialogs/apply_theme.h"
#include "home/presentation/view/lesson_list/lesson_rows_view.h"
#include "support/accessibility_probe.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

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
        EXPECT_EQ(other->font().pixelSize(), int(theme.fontSize));
    }
}

// A course of thousands of lessons: only the rows in and near the view are made, so the list's
// widgets do not grow with the course, and a rebuild leaves nothing of the rows before it. The
// arrow keys still reach every row, far from the first, and the focused row is in view.
TEST(LessonRowsView, OnlyTheRowsNearTheViewAreMadeAndTheKeysReachEveryRow)
{
    QWidget root;
    root.resize(600, 400);
    auto* view = new LessonRowsView({[](int) {}, [](int) {}, [] {}, [] {}}, false, &root);
    (new QVBoxLayout(&root))->addWidget(view);
    showActive(root);
    const auto lessons = [](int count) {
        std::vector<LessonBaseEntity> made;
        for (int number = 1; number <= count; ++number) {
            made.push_back(lesson(number, u"अक्षर परिचय %1"_s.arg(number)));
            made.back().isLocked = number % 7 == 0;
        }
        return made;
    };
    const auto shownWidgets = [&](int count) {
        view->showLessons(lessons(count), false, true);
        QApplication::processEvents();
        return QApplication::allWidgets().size();
    };
    const qsizetype small = shownWidgets(100);
    const qsizetype large = shownWidgets(2000);
    EXPECT_EQ(shownWidgets(10000), large);
    EXPECT_EQ(shownWidgets(100), small);

    shownWidgets(10000);
    view->focusRow(5000);
    QApplication::processEvents();
    for (const auto& [key, presses, expected] : {std::tuple{Qt::Key_Down, 150, 5150}, std::tuple{Qt::Key_Up, 300, 4850}}) {
        for (int press = 0; press < presses; ++press)
            QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
        ASSERT_NE(view->row(expected), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), view->row(expected));
        EXPECT_FALSE(view->row(expected)->visibleRegion().isEmpty());
        // A few hundred rows at most, of the course's ten thousand.
        EXPECT_LT(QApplication::allWidgets().size(), small + 400);
    }
    view->focusRow(9999);
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), view->row(9999));
    EXPECT_EQ(view->row(0), nullptr);
}

// A larger text size makes every row higher: the rows made move to their new places, and those
// made later stand at them too.
TEST(LessonRowsView, ANewTextSizePlacesEveryRowAgain)
{
    QWidget root;
    applyTheme(root, ThemeData{.fontSize = 16});
    root.resize(600, 400);
    auto* view = new LessonRowsView({[](int) {}, [](int) {}, [] {}, [] {}}, false, &root);
    (new QVBoxLayout(&root))->addWidget(view);
    showActive(root);
    std::vector<LessonBaseEntity> lessons;
    for (int number = 1; number <= 1000; ++number)
        lessons.push_back(lesson(number, u"अक्षर परिचय %1"_s.arg(number)));
    view->showLessons(lessons, false, true);
    QApplication::processEvents();
    const int smallHeight = view->row(0)->height();

    applyTheme(root, ThemeData{.fontSize = 40});
    QApplication::processEvents();
    const int largeHeight = view->row(0)->height();
    EXPECT_GT(largeHeight, smallHeight);
    EXPECT_EQ(view->row(1)->y(), largeHeight);
    view->focusRow(700);
    QApplication::processEvents();
    EXPECT_EQ(view->row(700)->y(), 700 * largeHeight);
    EXPECT_EQ(view->row(700)->height(), largeHeight);
}

}  // namespace
