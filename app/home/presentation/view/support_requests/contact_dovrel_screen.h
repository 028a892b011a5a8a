#pragma once

#include "core/util/routing/screen_context.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/support_requests/contact_dovrel_controller.h"
#include "home/presentation/view/support_requests/screen_focus.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;

namespace tavrinex {

class AnnouncementField;

// The new support request: reason, the lesson part for "Lesson related issue", the
// description and "Submit". It opens on its title; the lesson field and its picker speak for
// themselves and are hidden from the screen reader.
class ContactDovrelScreen final : public QWidget {
public:
    explicit ContactDovrelScreen(ScreenContext& context);

    ContactDovrelController& controller() { return controller_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildReason();
    QWidget* buildLessonPart();
    QWidget* buildDescription();
    void bind();
    void showLessonPart();
    void focusField(ContactDovrelField field);

    ScreenContext& context_;
    HomeRepository repository_;
    ContactDovrelController controller_;
    std::unique_ptr<ScreenFocus> focus_;
    QComboBox* reason_ = nullptr;
    QWidget* lessonPart_ = nullptr;
    QLineEdit* search_ = nullptr;
    AnnouncementField* noLessons_ = nullptr;
    QWidget* lessonRow_ = nullptr;
    QLineEdit* lesson_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QProgressBar* progress_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

}  // namespace tavrinex
