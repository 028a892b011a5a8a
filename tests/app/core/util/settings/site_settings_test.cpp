/*
 * Tests SiteSettings::load, which takes the website address from the TAVRINEX_WEBSITE_URL
 * variable, else from server.ini in the TAVRINEX_SUPPORT_DIR directory, else from a default. The
 * support telephone comes from server.ini or a default.
 */
#include "core/util/settings/site_settings.h"

#include "support/qstring_printer.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

TEST(SiteSettings, TheEnvironmentWinsOverServerIniAndEachHasADefault)
{
    const struct {
        const char* environment;
        const char* file;
        QString registrationPage;
    } cases[] = {
        {nullptr, nullptr, "https://www.tavrinex.app/institutes/new"},
        {nullptr, "https://staging.example/", "https://staging.example/institutes/new"},
        {"https://site.example", "https://staging.example", "https://site.example/institutes/new"},
        {"  ", nullptr, "https://www.tavrinex.app/institutes/new"},
    };
    for (const auto& setting : cases) {
        SCOPED_TRACE(std::string(setting.environment ? setting.environment : "-") + " / " + (setting.file ? setting.file : "-"));
        // A fresh directory per case keeps one case's server.ini out of the next.
        QTemporaryDir support;
        qputenv("TAVRINEX_SUPPORT_DIR", support.path().toUtf8());
        if (setting.environment)
            qputenv("TAVRINEX_WEBSITE_URL", setting.environment);
        if (setting.file) {
            // The QSettings object is scoped so it writes the file when destroyed, before load
            // reads it.
            QSettings file(support.filePath("server.ini"), QSettings::IniFormat);
            file.setValue("website_url", setting.file);
            file.setValue("support_telephone", "+91 22 1111 2222");
        }

        const SiteSettings site = SiteSettings::load();
        EXPECT_EQ(site.pageAddress("/institutes/new"), setting.registrationPage);
        // The telephone has no environment variable, so it follows the file alone.
        EXPECT_EQ(site.supportTelephone, setting.file ? "+91 22 1111 2222" : "+91 20 0000 0000");

        // Unset so the variables do not reach the next case or other tests.
        qunsetenv("TAVRINEX_WEBSITE_URL");
        qunsetenv("TAVRINEX_SUPPORT_DIR");
    }
}

}  // namespace
}  // namespace tavrinex
