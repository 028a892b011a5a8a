#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

namespace tavrinex {

class LessonListController;
class NameBox;

// The lesson list's bar: the lesson-number search, the course's and the learner's names, the
// notifications and the More Options buttons, labelled for the screen reader.
class LessonListHeader final : public QWidget {
public:
    LessonListHeader(LessonListController& controller, bool darkTheme, QWidget* parent = nullptr);
    ~LessonListHeader() override;

    void setCourseLanguageName(const QString& name);
    void setUserName(const QString& name);
    // The search text set from the list; it searches nothing.
    void setSearchText(const QString& text);

    QLineEdit* searchField() const { return search_; }
    QWidget* courseLanguageBox() const;
    QWidget* userNameBox() const;
    QToolButton* notificationsButton() const { return notifications_; }
    QToolButton* moreOptionsButton() const { return moreOptions_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* search_;
    NameBox* courseLanguage_;
    NameBox* userName_;
    QToolButton* notifications_;
    QToolButton* moreOptions_;
};

}  // namespace tavrinex
