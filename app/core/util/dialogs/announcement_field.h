#pragma once

#include <QPlainTextEdit>

namespace tavrinex {

// How screens and dialogs make the screen reader read a text at once: a read-only, borderless
// field that shows the text as its centred hint and takes the focus. The text is also the
// field's accessible name, because screen readers read names and report a hint only as a
// description.
class AnnouncementField final : public QPlainTextEdit {
public:
    // pixelSize 0 keeps the inherited font; maxLines bounds the field's height.
    AnnouncementField(const QString& text, int pixelSize, int maxLines, QWidget* parent = nullptr);

    QString announcement() const { return placeholderText(); }
    void setAnnouncement(const QString& text);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int maxLines_;
};

}  // namespace tavrinex
