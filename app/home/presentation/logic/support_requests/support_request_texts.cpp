/*
 * Turns a support request's status, number, reason and creation time into the texts and colour the
 * request list shows.
 */
#include "home/presentation/logic/support_requests/support_request_texts.h"

#include <chrono>

namespace tavrinex {

QColor getButtonTextColor(const QString& status)
{
    // Lower-casing lets "Pending" and "PENDING" match "pending".
    const QString key = status.toLower();
    if (key == QStringLiteral("pending"))
        return QColor(0xFF, 0x98, 0x00);
    if (key == QStringLiteral("in_progress"))
        return QColor(0x21, 0x96, 0xF3);
    if (key == QStringLiteral("rejected") || key == QStringLiteral("cancelled"))
        return QColor(0xF4, 0x43, 0x36);
    if (key == QStringLiteral("resolved"))
        return QColor(0x4C, 0xAF, 0x50);
    return QColor(0x9E, 0x9E, 0x9E);
}

bool isCancellable(const QString& status) { return status.toLower() == QStringLiteral("pending"); }

QString requestRowTitle(const ContactDovrelDetailsModel& request)
{
    // For example, number 42 and reason "Billing" give "#42", a blank-surrounded line break twice,
    // then "Billing".
    return QStringLiteral("#") + request.uniqueId + QStringLiteral(" \n \n ") + request.title;
}

QString createdOnText(const DateTime& createdAt)
{
    using namespace std::chrono;
    // Flooring the instant to whole days gives the calendar date in UTC. Month and day are printed
    // without zero padding.
    const year_month_day date{floor<days>(createdAt.instant)};
    return QStringLiteral("Created on :%1/ %2/%3")
        .arg(static_cast<unsigned>(date.month()))
        .arg(static_cast<unsigned>(date.day()))
        .arg(static_cast<int>(date.year()));
}

}  // namespace tavrinex
