#pragma once

#include "core/util/routing/screen_context.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_lesson_controller.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_screen_frame.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_screen_services.h"
#include "platform/listener_list.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace tavrinex {

// What a type shows beyond the common record: a line above the instructions, the box at all,
// the box's text.
struct TextBoxLessonLook {
    std::optional<QString> openingLine;
    bool hasBox = true;
    bool boxShown = true;
};

// What a type adds to its screen: its look, read at each render, and the subscription that
// renders again when the type's own state beyond its view state changes.
template <typename Controller>
struct TextBoxLessonParts {
    std::function<TextBoxLessonLook(Controller&)> look;
    std::function<Subscription(Controller&, std::function<void()> render)> follow;
};

// The content of a text-box lesson: its instructions, the box, its success texts.
QWidget* textBoxLessonContent(const LessonRecord& record, TextBoxModel& box, const TextBoxPolicy& policy,
                              const TextBoxLessonLook& look = {});

// A lesson answered in the text box, around the controller of its type.
class TextBoxLessonScreen final : public QWidget {
public:
    // makeController builds the type's controller over the screen's services.
    template <typename Controller>
    static std::unique_ptr<TextBoxLessonScreen> open(ScreenContext& context, const QString& name,
                                                     TextBoxLessonParts<Controller> parts = {})
    {
        auto screen = std::unique_ptr<TextBoxLessonScreen>(new TextBoxLessonScreen(context));
        auto controller = std::make_unique<Controller>(screen->services_.services(), context);
        Controller& typed = *controller;
        if constexpr (requires { typed.handleTapOutside(); })
            screen->tapOutside_ = [&typed] { typed.handleTapOutside(); };
        screen->build(name, std::move(controller), typed.textBox(), typed.textBoxPolicy());
        if (parts.look)
            screen->look_ = [&typed, look = parts.look] { return look(typed); };
        screen->state_ = typed.viewState().subscribe([screen = screen.get()](const auto&) { screen->render(); });
        if (parts.follow)
            screen->typeState_ = parts.follow(typed, [screen = screen.get()] { screen->render(); });
        screen->render();
        screen->frame_->begin();
        return screen;
    }
    ~TextBoxLessonScreen() override;

    LessonSkeleton& controller() { return *controller_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    explicit TextBoxLessonScreen(ScreenContext& context) : services_(context) {}
    void build(const QString& name, std::unique_ptr<LessonSkeleton> controller, TextBoxModel& box,
               const TextBoxPolicy& policy);
    void render();

    LessonScreenServices services_;
    std::unique_ptr<LessonSkeleton> controller_;
    TextBoxModel* box_ = nullptr;
    const TextBoxPolicy* policy_ = nullptr;
    LessonScreenFrame* frame_ = nullptr;
    std::function<void()> tapOutside_;
    std::function<TextBoxLessonLook()> look_;
    Subscription state_;
    Subscription typeState_;
};

}  // namespace tavrinex
