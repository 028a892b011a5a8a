/*
 * Answers the screen questions from the top-level window of the given widget, or 0 by 0 without
 * one. It reads the course language from storage.
 */
#include "core/util/session/constant.h"

#include "core/util/session/stored_course_language.h"

namespace tavrinex {
namespace {

QSize windowSize(const QWidget* context)
{
    return context ? context->window()->size() : QSize(0, 0);
}

}  // namespace

std::optional<QString> Constants::getCurrentCourseLanguage() { return readStoredCourseLanguage(); }

double Constants::getScreenWidth() const { return windowSize(context).width(); }

double Constants::getScreenHeight() const { return windowSize(context).height(); }

void Constants::changeScreenOrientation(bool /*landscape*/) {}

bool Constants::isScreenOrientationPortrait(const QWidget* context)
{
    if (!context)
        return false;
    const QSize size = windowSize(context);
    // A square window counts as portrait; a null context, checked above, counts as not portrait.
    return size.width() <= size.height();
}

}  // namespace tavrinex
