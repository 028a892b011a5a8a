#pragma once

#include "core/util/session/constant.h"
#include "core/util/routing/lesson_screens.h"
#include "core/util/routing/screen_context.h"
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "platform/platform_services.h"
#include "platform/stack_navigator.h"

#include <QLabel>

namespace tavrinex::testing {

// Puts the lesson state of this thread's Constants back to its start values.
inline void resetLessonSession() { Constants::resetLessonSession(); }

// A running lesson's navigator: the lesson list on its named route and the lesson's screen
// (unnamed, as the route table opens it) over it, with the screen context of the lesson.
// Needs the preferences installed (FakeStores) for the display theme.
class LessonScreenStack {
public:
    explicit LessonScreenStack(PlatformServices& services)
        : navigator(root, services.keyboard), context{services, navigator, theme}
    {
        navigator.push(Route::page(lessonListRouteName, [] { return screen("list"); }));
        navigator.push(Route::page(QString(), [] { return screen("lesson"); }));
    }

    static std::unique_ptr<QWidget> screen(const QString& name)
    {
        auto label = std::make_unique<QLabel>(name);
        label->setObjectName(name);
        return label;
    }

    // The object name of the top screen (a stand-in's is its screen's name).
    QString topScreen() const { return navigator.topWidget()->objectName(); }

    FontColorThemeController theme;
    QWidget root;
    StackNavigator navigator;
    ScreenContext context;
};

}  // namespace tavrinex::testing
