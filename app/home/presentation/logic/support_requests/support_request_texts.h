#pragma once

#include "home/data/model/contact_dovrel_details_model.h"

#include <QColor>
#include <QString>

namespace tavrinex {

// The reason that concerns a lesson (the third of Constants' complaint reasons).
inline const QString lessonRelatedReason = QStringLiteral("Lesson related issue");

// The status chip's colour, by the status lower-cased: pending orange, in_progress blue,
// rejected and cancelled red, resolved green, anything else grey.
QColor getButtonTextColor(const QString& status);
// Only a pending request can be cancelled.
bool isCancellable(const QString& status);

// A request row's title: "#", the request number, the blank-separated line breaks, the reason.
QString requestRowTitle(const ContactDovrelDetailsModel& request);
// "Created on :" with month, "/ ", day, "/" and year of the instant as sent, in UTC.
QString createdOnText(const DateTime& createdAt);

}  // namespace tavrinex
