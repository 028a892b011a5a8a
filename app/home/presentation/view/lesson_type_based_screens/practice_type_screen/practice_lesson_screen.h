#pragma once

#include "core/util/routing/screen_context.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_screen_frame.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_screen_services.h"
#include "platform/listener_list.h"

#include <QVBoxLayout>
#include <QWidget>

namespace tavrinex {

// A practice lesson's screen: its controller inside the lesson frame, each view state drawn by
// the type's content function.
template <typename Controller>
class PracticeLessonScreen : public QWidget {
public:
    using ViewState = typename Controller::ViewState;
    using Content = QWidget* (*)(const ViewState&);

    PracticeLessonScreen(ScreenContext& context, const QString& name, Content content)
        : services_(context), controller_(services_.services(), context), content_(content)
    {
        setObjectName(name);
        frame_ = new LessonScreenFrame(services_.services().keyboard, services_.services().scheduler, controller_, this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(frame_);
        setFocusProxy(frame_);
        state_ = controller_.viewState().subscribe([this](const auto&) { render(); });
        render();
        frame_->begin();
    }

    ~PracticeLessonScreen() override
    {
        state_.cancel();
        // The frame hands the controller its key handler: it goes before the controller.
        delete frame_;
    }

    Controller& controller() { return controller_; }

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
    Subscription state_;
};

}  // namespace tavrinex
