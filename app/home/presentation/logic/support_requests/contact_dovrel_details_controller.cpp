/*
 * Shows one support request fetched from the server and cancels it on request. The constructor
 * starts the fetch at once, and detailsState moves from loading to loaded or failed as the answer
 * arrives. The speech engine is made only after the fetch ends, whether it was answered or threw,
 * so speakLessonName stays silent until then. deleteRequest runs cancelComplaint and shows the
 * confirmation dialog only when the server reports success. cancelBusy stops a second cancel while
 * one is running.
 */
#include "home/presentation/logic/support_requests/contact_dovrel_details_controller.h"

#include "core/util/common_functions/common_function_util.h"
#include "home/presentation/logic/support_requests/request_done_dialog.h"
#include "platform/app_error.h"
#include "platform/diagnostic_log.h"
#include "core/util/http/loggable_error.h"
#include "platform/text_to_speech.h"

namespace tavrinex {
namespace {

// Logged when a fetch or cancel is asked for while one is already running.
const QString busyNote = QStringLiteral("Already busy in submitting data on server");
const QString failureNote = QStringLiteral("Exception occur in creating user on server ");

}  // namespace

ContactDovrelDetailsController::ContactDovrelDetailsController(ScreenContext& context, HomeRepositoryBase& repository,
                                                               qint64 complaintId)
    : context_(context), detailsCase_(repository), cancelCase_(repository), complaintId_(complaintId)
{
    // The fetch runs from the constructor, so the screen first sees a loading state.
    getDetailsToServer();
}

ContactDovrelDetailsController::~ContactDovrelDetailsController()
{
    // The guard is released before the engine stops, so no wrapped answer reaches this controller
    // while it is being torn down.
    guard_.release();
    if (speechEngine_)
        speechEngine_->stop();
}

void ContactDovrelDetailsController::getDetailsToServer()
{
    // A fetch already running is not restarted; the call is only logged.
    if (detailsState.value().loading) {
        logDeveloper(busyNote);
        return;
    }
    // loadedOk stays false until the answer proves a request, and details stays empty.
    detailsState.set({.started = true, .loading = true, .loadedOk = false});
    try {
        detailsCase_.call(QString::number(complaintId_),
                          guard_.wrap([this](const Outcome<APIResponse>& outcome) { detailsAnswered(outcome); }));
    } catch (...) {
        // A call that throws before any answer ends the load as failed. It still makes the speech
        // engine, because no answer will arrive to make it.
        logDeveloper(failureNote + loggableError(std::current_exception()));
        detailsState.set({.started = true, .loading = false, .loadedOk = false});
        initializeTts();
    }
}

void ContactDovrelDetailsController::detailsAnswered(const Outcome<APIResponse>& outcome)
{
    try {
        // value() on a failed outcome throws into the catch below, which marks the load as failed.
        const APIResponse& response = outcome.value();
        // A server-side failure is a failed load with no details, and nothing is logged.
        if (response.failure() != nullptr) {
            detailsState.set({.started = true, .loading = false, .loadedOk = false});
        } else {
            // A success whose payload is not a details model is turned into an error, so it is
            // logged like any other failure.
            const auto* request = response.success()->as<ContactDovrelDetailsModel>();
            if (request == nullptr)
                throw AppError(QStringLiteral("The details answer holds no request"));
            detailsState.set({.started = true, .loading = false, .loadedOk = true, .details = *request});
        }
    } catch (...) {
        logDeveloper(failureNote + loggableError(std::current_exception()));
        detailsState.set({.started = true, .loading = false, .loadedOk = false});
    }
    // Runs on every path through the answer, so the engine exists once loading ends.
    initializeTts();
}

void ContactDovrelDetailsController::initializeTts()
{
    // A new engine is made for each load, replacing any earlier one.
    speechEngine_ = context_.services.speech->createSpeech();
    speechEngine_->setLanguage(CommonFunctionUtil::shared().getForCurrentLanguageTTS(true));
    speechEngine_->setPitch(1.1);
    speechEngine_->setSpeechRate(0.5);
    speechEngine_->setVolume(1.0);
}

void ContactDovrelDetailsController::speakLessonName()
{
    const auto& details = detailsState.value().details;
    // Without an engine or loaded details there is nothing to say.
    if (!speechEngine_ || !details)
        return;
    // Stopping first keeps a repeated focus from queueing the name behind the earlier utterance.
    speechEngine_->stop();
    speechEngine_->speak(details->lessonName);
}

void ContactDovrelDetailsController::deleteRequest()
{
    // The confirmation appears only for a confirmed cancel; a refused or failed one leaves the
    // screen unchanged.
    cancelComplaint(guard_.wrap([this](bool cancelled) {
        if (cancelled)
            showRequestDoneDialog(context_.navigator, QStringLiteral("Request Cancelled Successfully"));
    }));
}

void ContactDovrelDetailsController::cancelComplaint(std::function<void(bool)> done)
{
    // A second cancel while one runs reports false at once, so it shows no dialog.
    if (cancelBusy.value()) {
        logDeveloper(busyNote);
        done(false);
        return;
    }
    cancelBusy.set(true);
    // Shared by both failure paths: it logs the error and frees cancelBusy for another try.
    const auto ended = [this](const std::exception_ptr& error) {
        logDeveloper(failureNote + loggableError(error));
        cancelBusy.set(false);
    };
    try {
        cancelCase_.call(QString::number(complaintId_),
                         guard_.wrap([this, done, ended](const Outcome<APIResponse>& outcome) {
                             try {
                                 // Only a success payload counts as cancelled; a server failure
                                 // reports false but still clears cancelBusy.
                                 const bool cancelled = outcome.value().success() != nullptr;
                                 cancelBusy.set(false);
                                 done(cancelled);
                             } catch (...) {
                                 // An outcome that throws is logged and reported as not cancelled.
                                 ended(std::current_exception());
                                 done(false);
                             }
                         }));
    } catch (...) {
        ended(std::current_exception());
        done(false);
    }
}

}  // namespace tavrinex
