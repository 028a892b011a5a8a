#pragma once

#include "core/util/routing/screen_context.h"
#include "home/data/model/contact_dovrel_details_model.h"
#include "home/domain/usecase/progress_call_usecases.h"
#include "platform/lifetime_guard.h"
#include "platform/observable.h"

#include <memory>
#include <optional>

namespace tavrinex {

class TextToSpeech;

struct ContactDovrelDetailsState {
    bool started = false;
    bool loading = false;
    bool loadedOk = false;
    std::optional<ContactDovrelDetailsModel> details;

    bool operator==(const ContactDovrelDetailsState&) const = default;
};

// One support request as the server has it now, and its cancelling while it is pending.
class ContactDovrelDetailsController {
public:
    // Fetches the request, then makes the speech engine.
    ContactDovrelDetailsController(ScreenContext& context, HomeRepositoryBase& repository, qint64 complaintId);
    ~ContactDovrelDetailsController();

    ContactDovrelDetailsController(const ContactDovrelDetailsController&) = delete;
    ContactDovrelDetailsController& operator=(const ContactDovrelDetailsController&) = delete;

    Observable<ContactDovrelDetailsState> detailsState;
    // The cancel call is running.
    Observable<bool> cancelBusy{false};

    // The lesson name field gained the focus: its text, spoken by the controller's engine.
    void speakLessonName();
    // "Delete Request": cancels on the server and, once it has, shows the confirmation whose
    // "OK" closes the screen with true.
    void deleteRequest();

private:
    void getDetailsToServer();
    void detailsAnswered(const Outcome<APIResponse>& outcome);
    void initializeTts();
    void cancelComplaint(std::function<void(bool cancelled)> done);

    ScreenContext& context_;
    ContactDovrelDetailsCase detailsCase_;
    ContactDovrelCancelCase cancelCase_;
    qint64 complaintId_;
    std::shared_ptr<TextToSpeech> speechEngine_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
