/*
 * Tests the notice shown when storage fails. The message names the folder with native separators,
 * takes the focus as editable text, is spoken once and logged to the developer channel, and only
 * Okay closes it. Each case runs over a fresh root and over a root an earlier navigator has laid
 * out, and the dialog must cover the whole root both times.
 */
#include "host_notice.h"

#include "support/accessibility_probe.h"
#include "support/fake_text_to_speech.h"
#include "support/log_capture.h"

#include <QDir>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// Returns the first descendant whose accessible role is Dialog, or nullptr if none has it.
QWidget* dialogWithin(QWidget& root)
{
    for (QWidget* child : root.findChildren<QWidget*>()) {
        if (accessibleElement(child).role == QAccessible::Dialog)
            return child;
    }
    return nullptr;
}

TEST(HostNotice, MessageIsFocusedSpokenAndLoggedAndOkayClosesOverAFreshOrAUsedWindow)
{
    const QString folder = QStringLiteral("/home/learner/.local/share/Tavrinex");
    const QString message = storageFailureMessage(folder);
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(folder))) << message.toStdString();

    for (const bool applicationRanBefore : {false, true}) {
        SCOPED_TRACE(applicationRanBefore ? "after an application" : "fresh window");
        QWidget root;
        root.resize(1280, 720);
        if (applicationRanBefore) {
            // An application leaves its navigator's layout on the root when it goes.
            StackNavigator earlier(root);
            earlier.push(Route::page("", [] { return std::make_unique<QLabel>("splash"); }));
        }
        showActive(root);
        FakeTextToSpeechFactory speech;
        LogCapture log;
        int closes = 0;

        HostNotice notice(root, &speech, message, [&closes] { ++closes; });
        EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, message, true}));
        // The dialog leaves the message to its focused field, so it is heard once.
        EXPECT_EQ(accessibleNamesWithin(&root), (QStringList{message, "Okay"}));
        // Delivering the posted layout request gives the dialog its final size before it is
        // measured.
        QApplication::sendPostedEvents();  // the layout's pending request
        QWidget* dialog = dialogWithin(root);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(accessibleElement(dialog).name, "");
        EXPECT_EQ(dialog->size(), root.size());
        ASSERT_EQ(speech.engines().size(), 1u);
        EXPECT_EQ(speech.engines()[0]->spokenTexts(), QStringList{message});
        EXPECT_EQ(log.lines(LogChannel::Developer), QStringList{message});

        // Escape does not close the notice; Tab then reaches Okay, and only Return on it calls the
        // callback, exactly once.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focusedElement().name, "Okay");
        EXPECT_EQ(closes, 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(closes, 1);
    }
}

}  // namespace
