#include "home/presentation/view/lesson_type_based_screens/lesson_screen_frame.h"

#include "core/util/session/constant.h"
#include "platform/diagnostic_log.h"
#include "platform/screen_reader_hiding.h"

#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

QWidget* failureText()
{
    auto* text = new QLabel(QStringLiteral("Something went wrong"));
    text->setAlignment(Qt::AlignCenter);
    return text;
}

QWidget* progressIndicator()
{
    auto* progress = new QProgressBar;
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    return progress;
}

}  // namespace

LessonScreenFrame::LessonScreenFrame(Keyboard& keyboard, Scheduler& scheduler, LessonSkeleton& controller,
                                     QWidget* parent)
    : QWidget(parent), keyboard_(keyboard), scheduler_(scheduler), controller_(controller)
{
    // The lesson is worked with the keyboard alone.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* column = new QVBoxLayout(this);

    // The app bar: the lesson's title on the right, which holds the keyboard focus, and no way back.
    title_ = new QLabel(Constants::currentLessonTitle, this);
    title_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    title_->setFocusPolicy(Qt::StrongFocus);
    column->addWidget(title_);
    setFocusProxy(title_);

    body_ = new QScrollArea(this);
    body_->setWidgetResizable(true);
    body_->setFrameShape(QFrame::NoFrame);
    body_->setFocusPolicy(Qt::NoFocus);
    column->addWidget(body_, 1);
    // The lesson says everything itself: the screen reader finds its focus and says nothing.
    hideFromScreenReader(*this);

    controller_.attachScreen({.startKeyboardListener = guard_.wrap([this] { startKeyboardListener(); }),
                              .stopKeyboardListener = guard_.wrap([this] { stopKeyboardListener(); })});
    startKeyboardListener();
}

LessonScreenFrame::~LessonScreenFrame()
{
    // The controller may be gone already (a screen's members go before its child widgets); the
    // callbacks it holds are inert from here on.
    guard_.release();
    init_.cancel();
}

void LessonScreenFrame::begin()
{
    init_ = scheduler_.runAfterNextFrame(guard_.wrap([this] { controller_.init(); }));
}

void LessonScreenFrame::startKeyboardListener()
{
    if (keyboardHandlerAdded_)
        return;
    // What the lesson answers for a key changes nothing here: no lesson widget takes platform text.
    keyHandler_ = keyboard_.addHandler(guard_.wrap([this](const KeyEvent& event) { controller_.onKeyPressedByUser(event); }));
    keyboardHandlerAdded_ = true;
}

void LessonScreenFrame::stopKeyboardListener()
{
    if (!keyboardHandlerAdded_)
        return;
    logDeveloper(QStringLiteral("Char acquaintance keyboard is disposed"));
    keyHandler_.cancel();
    keyboardHandlerAdded_ = false;
}

void LessonScreenFrame::render(const LessonRecord& record, const Content& content)
{
    if (!record.started)
        return setBody(new QWidget);
    if (record.loading)
        return setBody(progressIndicator());
    if (!record.loadedOk)
        return setBody(failureText());
    setBody(content ? content() : new QWidget);
}

void LessonScreenFrame::setBody(QWidget* body)
{
    body->setFocusPolicy(Qt::NoFocus);
    // Built apart from the frame, it may already have been seen by the screen reader.
    hideFromScreenReader(*body);
    delete body_->takeWidget();
    body_->setWidget(body);
}

}  // namespace tavrinex
