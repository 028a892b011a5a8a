/*
 * Builds the key acquaintance body: a padded column holding a 7-to-3 row of lesson lines and the
 * last key, with the F10 help text below when the view state asks for it. The help text comes from
 * a separate controller observable, so the screen re-renders when either that text or the view
 * state changes.
 */
#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/key_acquaintance_screen.h"

#include "core/util/dialogs/ui_constant.h"
#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/acquaintance_key_views.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_text_lines.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

constexpr int linesShare = 7;
constexpr int keyShare = 3;
constexpr int sidePadding = 50;
constexpr int bottomPadding = 10;
constexpr int helpPadding = 10;

QWidget* content(const KeyAcquaintanceViewState& state, const QString& f10HelpText)
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    // 50 pixels at each side, the shared top padding, and 10 at the bottom.
    column->setContentsMargins(sidePadding, UiConstant::paddingFromTop, sidePadding, bottomPadding);
    auto* columns = new QHBoxLayout;
    columns->addWidget(lessonTextLines(state,
                                       [&](QVBoxLayout& lines) {
                                           // A gap after the lesson lines, sized from the body
                                           // widget.
                                           lines.addSpacing(UiConstant::getVerticalGapBetweenText(*body));
                                       }),
                       linesShare);
    columns->addWidget(acquaintance_views::keyGlyphColumn(state.extra.keyGlyph, state.extra.fontFamily), keyShare);
    // Stretch 1 gives the row the leftover height, so the help label sits at the bottom.
    column->addLayout(columns, 1);
    if (state.extra.showF10Text) {
        auto* help = new QLabel(f10HelpText);
        help->setWordWrap(true);
        help->setContentsMargins(helpPadding, helpPadding, helpPadding, helpPadding);
        column->addWidget(help);
    }
    return body;
}

}  // namespace

KeyAcquaintanceScreen::KeyAcquaintanceScreen(ScreenContext& context)
    : LessonScreen(context, QStringLiteral("KeyAcquaintance"),
                   [this](const KeyAcquaintanceViewState& state) {
                       // The help text is read when rendering; the subscription below re-renders
                       // when it changes.
                       return content(state, controller().f10HelpText().value());
                   })
{
    renderOnChange(controller().f10HelpText());
}

}  // namespace tavrinex
