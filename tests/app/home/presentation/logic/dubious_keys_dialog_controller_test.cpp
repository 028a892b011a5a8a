/*
 * Checks the dialog that asks which keyboard row holds the delete key and which holds the
 * backslash key. Rows are chosen by label, and "Row 1" to "Row 6" in any letter case give 1 to 6,
 * while anything else gives -1. onSubmit checks the delete row before the backslash row and sets
 * errorText for the first missing one. Once both are chosen, onSubmit writes the two rows as
 * 64-bit integers, returns true and refuses later calls. A new controller's init reads the stored
 * rows back as labels and numbers.
 */
#include "home/presentation/logic/dubious_keys_dialog_controller.h"

#include "home/data/repo/home_repository.h"
#include "platform/preferences_store.h"
#include "support/database_test.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

// Preference keys the controller writes. The test reads them directly to check the stored type.
const QString deleteRowKey = QStringLiteral("delete_key_row_position_client_release_2");
const QString backslashRowKey = QStringLiteral("backslash_key_row_position_client_release_2");

class DubiousKeysDialogControllerTest : public testing::DatabaseTest {
protected:
    // Reads the raw PreferenceValue, so an integer and a string holding the same digits compare
    // differently.
    std::optional<PreferenceValue> stored(const QString& key) const { return sharedPreferencesStore().read(key); }

    HomeRepository repository{HomeRemoteDatasource::instance()};
};

TEST_F(DubiousKeysDialogControllerTest, SaveAsksForTheDeleteRowThenTheBackSlashRowThenStoresBothAsIntegers)
{
    DubiousKeysDialogController dialog(repository);
    dialog.init();
    // Before any choice, both lists show "Select".
    EXPECT_EQ(dialog.deleteKeyRowText(), "Select");
    EXPECT_EQ(dialog.backSlashKeyRowText(), "Select");

    // With neither row chosen, the delete message wins because delete is checked first.
    EXPECT_FALSE(dialog.onSubmit());
    EXPECT_EQ(dialog.errorText.value(), "Please select key position for delete");
    dialog.setRowPosition(true, "Row 1");
    EXPECT_FALSE(dialog.onSubmit());
    EXPECT_EQ(dialog.errorText.value(), "Please select key position for backslash");
    // A refused submit writes nothing, not even the delete row already chosen.
    EXPECT_FALSE(stored(deleteRowKey));

    dialog.setRowPosition(false, "Row 4");
    EXPECT_TRUE(dialog.onSubmit());
    EXPECT_EQ(dialog.errorText.value(), "");
    // Stored as std::int64_t, not as the "Row 1" label.
    EXPECT_EQ(stored(deleteRowKey), PreferenceValue(std::int64_t(1)));
    EXPECT_EQ(stored(backslashRowKey), PreferenceValue(std::int64_t(4)));
    // Stored once, closed once.
    EXPECT_FALSE(dialog.onSubmit());

    // A second controller sees the saved rows only through init, which turns the stored integers
    // back into labels.
    DubiousKeysDialogController reopened(repository);
    reopened.init();
    EXPECT_EQ(reopened.deleteKeyRowText(), "Row 1");
    EXPECT_EQ(reopened.backSlashKeyRowText(), "Row 4");
    EXPECT_EQ(reopened.deleteKeyRow(), 1);
    EXPECT_EQ(reopened.backSlashKeyRow(), 4);
}

TEST_F(DubiousKeysDialogControllerTest, OnlyRowOneToSixAreRowsAndBothKeysMayShareOne)
{
    DubiousKeysDialogController dialog(repository);
    // Each case first sets "Row 2", so a -1 result shows that an invalid label clears an earlier
    // valid row rather than keeping it.
    const std::pair<QString, int> choices[] = {{"Row 1", 1}, {"row 6", 6}, {"Select", -1}, {"Row 7", -1}, {"", -1}};
    for (const auto& [choice, row] : choices) {
        dialog.setRowPosition(true, "Row 2");
        dialog.setRowPosition(true, choice);
        EXPECT_EQ(dialog.deleteKeyRow(), row) << choice.toStdString();
    }
    // Both keys on one row is accepted, because no check keeps the two rows apart.
    dialog.setRowPosition(true, "Row 3");
    dialog.setRowPosition(false, "Row 3");
    EXPECT_TRUE(dialog.onSubmit());
    EXPECT_EQ(stored(deleteRowKey), PreferenceValue(std::int64_t(3)));
    EXPECT_EQ(stored(backslashRowKey), PreferenceValue(std::int64_t(3)));
}

// A refusal goes once its list has a row, so it is not read again on the way to Save; a row in
// the other list, or "Select", leaves it.
TEST_F(DubiousKeysDialogControllerTest, ARowChosenInTheRefusedListTakesTheRefusalAway)
{
    // deleteChosenFirst decides which refusal is showing: the backslash one if delete was already
    // chosen, else the delete one. chosenIsDelete and choice give the follow-up choice. left is
    // the error text expected afterwards.
    struct Case {
        const char* name;
        bool deleteChosenFirst;
        bool chosenIsDelete;
        QString choice;
        QString left;
    };
    const QString forDelete = QStringLiteral("Please select key position for delete");
    const QString forBackSlash = QStringLiteral("Please select key position for backslash");
    const Case cases[] = {
        {"delete answered", false, true, "Row 2", ""},
        {"back slash answered", true, false, "Row 5", ""},
        {"other list", false, false, "Row 5", forDelete},
        {"select again", false, true, "Select", forDelete},
        {"delete changed while back slash refused", true, true, "Row 3", forBackSlash},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new dialog per case, not given init, so no stored rows carry over between cases.
        DubiousKeysDialogController dialog(repository);
        if (test.deleteChosenFirst)
            dialog.setRowPosition(true, "Row 1");
        EXPECT_FALSE(dialog.onSubmit());
        dialog.setRowPosition(test.chosenIsDelete, test.choice);
        EXPECT_EQ(dialog.errorText.value(), test.left);
    }
}

}  // namespace
}  // namespace tavrinex
