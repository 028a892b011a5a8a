// Shared main of the test programs: a headless Qt application around GoogleTest, with home's
// implementations of core's interfaces installed, Enter pressing buttons, drop-downs named by
// their labels and single-line fields read whole, as the application sets them up.
#include "core/util/dialogs/enter_presses_buttons.h"
#include "home/data/datasource/content_job_runner.h"
#include "home/home_services.h"
#include "platform/drop_down_accessibility.h"
#include "platform/line_edit_accessibility.h"

#include <QApplication>

#include <gmock/gmock.h>

// Leaks inside system libraries are not ours to fix (read by LeakSanitizer when present).
extern "C" const char* __lsan_default_options() { return "suppressions=" TAVRINEX_LEAK_SUPPRESSIONS; }

namespace {

// A job a test left running (a sync the learner left, say) would outlive the test's objects.
class ContentJobsStopAtTestEnd : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { tavrinex::stopContentJobs(); }
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    testing::InitGoogleMock(&argc, argv);
    QApplication application(argc, argv);
    tavrinex::registerHomeServices();
    tavrinex::letEnterPressButtons();
    tavrinex::nameDropDownsByLabel();
    tavrinex::readLineEditsWhole();
    testing::UnitTest::GetInstance()->listeners().Append(new ContentJobsStopAtTestEnd);
    return RUN_ALL_TESTS();
}
