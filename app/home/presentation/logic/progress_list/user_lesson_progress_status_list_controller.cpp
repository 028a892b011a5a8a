/*
 * Drives the progress table. PagedServerList fetches the pages, pageArrived copies each settled
 * result into allProgressList_ and shownProgressList, and filterList narrows those loaded rows by
 * lesson number. The speech engine is created on the first settled answer, success or failure.
 * announce speaks cell texts through it, after announcementPause unless asked to speak at once.
 */
#include "home/presentation/logic/progress_list/user_lesson_progress_status_list_controller.h"

#include "core/util/common_functions/common_function_util.h"
#include "platform/diagnostic_log.h"
#include "platform/text_to_speech.h"

namespace tavrinex {
namespace {

constexpr std::chrono::milliseconds announcementPause{100};

}  // namespace

UserLessonProgressStatusListController::UserLessonProgressStatusListController(ScreenContext& context,
                                                                               HomeRepositoryBase& repository,
                                                                               ProgressListRoutes routes)
    : context_(context),
      usecase_(repository),
      routes_(std::move(routes)),
      // Always a page: the call without one replaces the device's progress.
      pages_([this](const QString& page, auto completion) { usecase_.call(page, std::move(completion)); },
             [&context](const JsonValue& data) { return readProgressPage(data, clockOf(context.services)); })
{
    // Subscribed before the first fetch so that page 1's loading and settled states both reach
    // pageArrived.
    arrivals_ = pages_.listState.subscribe([this](const ProgressListState& state) { pageArrived(state); });
    pages_.fetch();
}

UserLessonProgressStatusListController::~UserLessonProgressStatusListController() { pendingAnnouncement_.cancel(); }

void UserLessonProgressStatusListController::pageArrived(const ProgressListState& state)
{
    // Only settled states are handled; a loading state leaves the table and the search as they
    // are.
    if (state.loading)
        return;
    if (!speechEngine_)
        initializeTts();
    // A failed fetch keeps the rows and the search already shown.
    if (!state.loadedOk)
        return;
    // The state holds every page loaded so far, so this replaces the list rather than appending;
    // the search is cleared to match the unfiltered rows.
    allProgressList_ = state.rows.value_or(std::vector<ProgressRow>{});
    shownProgressList.set(allProgressList_);
    searchText.set(QString());
}

void UserLessonProgressStatusListController::initializeTts()
{
    speechEngine_ = context_.services.speech->createSpeech();
    // en-US is set before the current language's setting is applied.
    speechEngine_->setLanguage(QStringLiteral("en-US"));
    speechEngine_->setLanguage(CommonFunctionUtil::shared().getForCurrentLanguageTTS(true));
    speechEngine_->setPitch(1.1);
    speechEngine_->setSpeechRate(0.5);
    speechEngine_->setVolume(1.0);
}

void UserLessonProgressStatusListController::filterList(const QString& text)
{
    searchText.set(text);
    if (text.isEmpty()) {
        shownProgressList.set(allProgressList_);
        return;
    }
    const QString wanted = text.toLower();
    std::vector<ProgressRow> found;
    for (const ProgressRow& row : allProgressList_) {
        // Exact match on the decimal lesson number: "12" finds lesson 12 but not 112 or 1.
        if (QString::number(row.progress.lessonNumber) == wanted)
            found.push_back(row);
    }
    shownProgressList.set(std::move(found));
}

void UserLessonProgressStatusListController::announce(const QString& announcement, bool atOnce)
{
    // A delayed announcement from the previous focus is cancelled first, so only the latest cell
    // is spoken.
    pendingAnnouncement_.cancel();
    if (!speechEngine_)
        return;
    speechEngine_->stop();
    if (atOnce) {
        speechEngine_->speak(announcement);
        return;
    }
    // The callback captures this; the destructor cancels pendingAnnouncement_.
    pendingAnnouncement_ = context_.services.scheduler->runAfter(announcementPause, [this, announcement] {
        speechEngine_->speak(announcement);
    });
}

void UserLessonProgressStatusListController::showAttempts(qsizetype index)
{
    const auto& shown = shownProgressList.value();
    if (index < 0 || index >= static_cast<qsizetype>(shown.size())) {
        logDeveloper(QStringLiteral("No progress row at ") + QString::number(index));
        return;
    }
    // The index counts shownProgressList, so after a search it refers to the rows found, not to
    // all loaded rows.
    context_.navigator.push(routes_.attempts(QString::number(shown[static_cast<std::size_t>(index)].progress.lessonId)));
}

}  // namespace tavrinex
