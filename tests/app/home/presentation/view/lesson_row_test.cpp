#include "home/presentation/view/lesson_list/lesson_row.h"

#include "core/util/dialogs/apply_theme.h"
#include "support/accessibility_probe.h"

#include <QApplication>
#include <QImage>
#include <QVBoxLayout>

#include <gtest/gtest.h>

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

// Pixels of the row drawn in the theme's dark text colour; none means the row shows nothing.
int textPixels(LessonRow& row)
{
    const QImage image = row.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
    return count;
}

// Every row shows its number and name on the theme's background, the focused one in the
// highlight's colours, as the focus moves on.
TEST(LessonRow, EveryRowShowsItsTextNotOnlyTheFocusedOne)
{
    QWidget root;
    applyTheme(root, ThemeData{});
    auto* layout = new QVBoxLayout(&root);
    auto* first = new LessonRow(lesson(1, u"अक्षर परिचय"_s), [] {}, [] {}, &root);
    auto* second = new LessonRow(lesson(2, u"शब्द अभ्यास"_s), [] {}, [] {}, &root);
    layout->addWidget(first);
    layout->addWidget(second);
    root.resize(600, 200);
    showActive(root);

    first->setFocus();
    QApplication::processEvents();
    EXPECT_GT(textPixels(*second), 20);

    second->setFocus();
    QApplication::processEvents();
    EXPECT_GT(textPixels(*first), 20);
}

}  // namespace
