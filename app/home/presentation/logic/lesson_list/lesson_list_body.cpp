/*
 * Turns a content-sync record into what the lesson list body shows. The record's predicates are
 * checked in a fixed order and the first true one decides, so a record with several flags set
 * shows the earliest. A record that has not started shows nothing, and a started record with no
 * known flag shows the restart text.
 */
#include "home/presentation/logic/lesson_list/lesson_list_body.h"

namespace tavrinex {
namespace {

using Kind = LessonListBody::Kind;

LessonListBody dialog(const QString& message, LoadProgress progress = LoadProgress::none)
{
    // A dialog body has no text lines, only the dialog message and its progress value.
    return {Kind::status, {}, message, progress, false};
}

LessonListBody texts(QStringList lines, bool tryAgain = false)
{
    return {Kind::status, std::move(lines), std::nullopt, LoadProgress::none, tryAgain};
}

LessonListBody mediaDownload(const QString& message, LoadProgress progress)
{
    LessonListBody body = dialog(message, progress);
    // Both media stages add the same waiting text above the dialog.
    body.texts = {QStringLiteral("Please wait while downloading the media content. This may take 4 to 5 minutes")};
    return body;
}

}  // namespace

LessonListBody lessonListBody(const FetchDataFromServerState& state)
{
    if (!state.started())
        return {};
    if (state.fetchingLessons())
        return dialog(QStringLiteral("Downloading Data"));
    if (state.savingLessons())
        return dialog(QStringLiteral("Saving Data"), LoadProgress::saveLesson);
    if (state.fetchingOtherMaster())
        return dialog(QStringLiteral("Processing Data"));
    if (state.savingOtherMaster())
        return dialog(QStringLiteral("Processing Data"), LoadProgress::saveOtherMaster);
    // Wiping and reading the stored lessons show only a spinner, without text or progress.
    if (state.wipingOldData() || state.loadingLocalLessons())
        return {Kind::spinner};
    if (state.fetchingMediaUrl())
        return mediaDownload(QStringLiteral("Downloading Media Content"), LoadProgress::none);
    if (state.downloadingMedia())
        return mediaDownload(QStringLiteral("Preparing media"), LoadProgress::downloadMedia);
    // The second lines begin with a blank.
    if (state.zipFileError())
        return texts({QStringLiteral("Something went wrong with zip file"), QStringLiteral(" Please try again")}, true);
    if (state.readingOfflineData())
        return texts({QStringLiteral("Please wait, Reading data is in progress")});
    if (state.extractingMedia())
        return dialog(QStringLiteral("Extracting Media"));
    if (state.lessonsReady())
        return {Kind::lessonList};
    return texts({QStringLiteral("Something went wrong"), QStringLiteral(" Please restart the application")});
}

}  // namespace tavrinex
