#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QString>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace tavrinex::testing {

// One accessibility event as the screen reader's bridge would receive it.
struct AccessibilityEvent {
    QAccessible::Event type = QAccessible::InvalidEvent;
    const QObject* object = nullptr;
    QString inserted;
    QString removed;
    // The element's description while the event is delivered, as the bridge reads it then.
    QString description;
    // The child the event is about (a list's row), -1 for the element itself.
    int child = -1;
};

// Takes the place of the screen reader's bridge, listening, while it lives: every accessibility event Qt
// delivers is recorded instead.
class AccessibilityEventRecorder {
public:
    AccessibilityEventRecorder()
    {
        recorded().clear();
        QAccessible::installUpdateHandler(record);
        // Qt sends nothing while no screen reader listens.
        listening(true);
    }
    ~AccessibilityEventRecorder()
    {
        listening(false);
        QAccessible::installUpdateHandler(nullptr);
    }
    AccessibilityEventRecorder(const AccessibilityEventRecorder&) = delete;
    AccessibilityEventRecorder& operator=(const AccessibilityEventRecorder&) = delete;

    QList<AccessibilityEvent> of(const QObject* object, QAccessible::Event type) const
    {
        QList<AccessibilityEvent> found;
        for (const AccessibilityEvent& event : recorded()) {
            if (event.object == object && event.type == type)
                found << event;
        }
        return found;
    }
    QList<AccessibilityEvent> all(const QObject* object) const
    {
        QList<AccessibilityEvent> found;
        for (const AccessibilityEvent& event : recorded()) {
            if (event.object == object)
                found << event;
        }
        return found;
    }

private:
    static void listening(bool active)
    {
        if (QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration()) {
            if (QPlatformAccessibility* accessibility = integration->accessibility())
                accessibility->setActive(active);
        }
    }

    static QList<AccessibilityEvent>& recorded()
    {
        static QList<AccessibilityEvent> events;
        return events;
    }

    static void record(QAccessibleEvent* event)
    {
        AccessibilityEvent entry{event->type(), event->object(), {}, {}, {}, event->child()};
        if (event->type() == QAccessible::TextInserted)
            entry.inserted = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
        if (event->type() == QAccessible::TextRemoved)
            entry.removed = static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
        if (event->type() == QAccessible::TextUpdated) {
            entry.inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
            entry.removed = static_cast<QAccessibleTextUpdateEvent*>(event)->textRemoved();
        }
        if (QAccessibleInterface* element = event->accessibleInterface())
            entry.description = element->text(QAccessible::Description);
        recorded() << entry;
    }
};

}  // namespace tavrinex::testing
