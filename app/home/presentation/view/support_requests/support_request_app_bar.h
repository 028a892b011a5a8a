#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

namespace tavrinex {

class AnnouncementField;

// The bar of the support request screens: the back control and the screen's title, a
// read-only line the screen reader reads.
class SupportRequestAppBar final : public QWidget {
public:
    SupportRequestAppBar(const QString& title, std::function<void()> onBack, QWidget* parent = nullptr);

    AnnouncementField* title() const { return title_; }
    QPushButton* back() const { return back_; }

private:
    AnnouncementField* title_;
    QPushButton* back_;
};

}  // namespace tavrinex
