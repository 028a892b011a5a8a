#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/character_acquaintance_screen.h"

#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/acquaintance_key_views.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_screen_frame.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_text_lines.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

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
    : services_(context), controller_(services_.services(), context)
{
    setObjectName(QStringLiteral("CharacterAcquaintance"));
    frame_ = new LessonScreenFrame(services_.services().keyboard, services_.services().scheduler, controller_, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame_);
    setFocusProxy(frame_);
    state_ = controller_.viewState().subscribe([this](const auto&) { render(); });
    courseLanguage_ = controller_.courseLanguage().subscribe([this](const auto&) { render(); });
    render();
    frame_->begin();
}

CharacterAcquaintanceScreen::~CharacterAcquaintanceScreen()
{
    state_.cancel();
    courseLanguage_.cancel();
    // The frame hands the controller its key handler: it goes before the controller.
    delete frame_;
}

void CharacterAcquaintanceScreen::render()
{
    const CharacterAcquaintanceViewState state = controller_.viewState().value();
    const QString courseLanguage = controller_.courseLanguage().value();
    frame_->render(state, [&] { return content(state, courseLanguage); });
}

}  // namespace tavrinex
