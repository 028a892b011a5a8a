#pragma once

#include "core/util/routing/screen_context.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_screen_frame.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_screen_services.h"
#include "platform/listener_list.h"
#include "platform/observable.h"

#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <vector>

namespace tavrinex {

// A lesson's screen around its controller: the lesson frame, and inside it the type's content
// drawn from each view state.
template <typename Controller>
class LessonScreen : public QWidget {
public:
    using ViewState = typename Controller::ViewState;
    using Content = std::function<QWidget*(const ViewState&)>;

    LessonScreen(ScreenContext& context, const QString& name, Content content)
        : services_(context), controller_(services_.services(), context), content_(std::move(content))
    {
        setObjectName(name);
        frame_ = new LessonScreenFrame(services_.services().keyboard, services_.services().scheduler, controller_, this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(frame_);
        setFocusProxy(frame_);
        renderOnChange(controller_.viewState());
        render();
        frame_->begin();
    }

    ~LessonScreen() override
    {
        for (Subscription& subscription : subscriptions_)
            subscription.cancel();
        // The frame hands the controller its key handler: it goes before the controller.
        delete frame_;
    }

    Controller& controller() { return controller_; }

protected:
    // For content that also reads another of the controller's observables.
    template <typename T>
    void renderOnChange(Observable<T>& observable)
    {
        subscriptions_.push_back(observable.subscribe([this](const auto&) { render(); }));
    }

private:
    void render()
    {
        const ViewState state = controller_.viewState().value();
        frame_->render(state, [&] { return content_(state); });
    }

    LessonScreenServices services_;
    Controller controller_;
    Content content_;
    LessonScreenFrame* frame_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

}  // namespace tavrinex
