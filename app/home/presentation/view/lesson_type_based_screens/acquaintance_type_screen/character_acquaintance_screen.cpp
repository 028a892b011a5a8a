/*
 * Lays out the character acquaintance lesson as two columns that split spare width 7 to 3. The
 * left holds the lesson's text lines, followed by the expected-input line when there is a sub-task
 * and a font; the right holds the key picture. The content is rebuilt from each view state, and
 * also when the course language changes, because the picture's fonts depend on it.
 */
#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/character_acquaintance_screen.h"

#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/acquaintance_key_views.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_text_lines.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

// Stretch factors: of every 10 parts of spare width, the lines get 7 and the key gets 3.
constexpr int linesShare = 7;
constexpr int keyShare = 3;

QWidget* content(const CharacterAcquaintanceViewState& state, const QString& courseLanguage)
{
    auto* row = new QWidget;
    auto* columns = new QHBoxLayout(row);
    columns->setAlignment(Qt::AlignTop);
    const auto& extra = state.extra;
    columns->addWidget(lessonTextLines(state,
                                       [&](QVBoxLayout& lines) {
                                           if (state.subTask && extra.fontFamily)
                                               lines.addWidget(acquaintance_views::expectedInputLine(
                                                   state.subTask->expectedInput, *extra.fontFamily));
                                       }),
                       linesShare);
    columns->addWidget(acquaintance_views::characterKeyColumn(
                           {.keyGlyph = extra.keyGlyph, .fontFamily = extra.fontFamily, .isSpaceKey = extra.isSpaceKey},
                           courseLanguage),
                       keyShare);
    return row;
}

}  // namespace

CharacterAcquaintanceScreen::CharacterAcquaintanceScreen(ScreenContext& context)
    : LessonScreen(context, QStringLiteral("CharacterAcquaintance"),
                   [this](const CharacterAcquaintanceViewState& state) {
                       // The course language is read at render time; the subscription in the
                       // constructor body makes a change of it trigger a new render.
                       return content(state, controller().courseLanguage().value());
                   })
{
    renderOnChange(controller().courseLanguage());
}

}  // namespace tavrinex
