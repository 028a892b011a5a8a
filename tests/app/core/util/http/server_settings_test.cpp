#include "core/util/http/server_settings.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

TEST(ServerSettingsTest, OnlyHttpsOrPlainHttpToThisMachineIsAccepted)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://api.example.org", true},
        {"HTTPS://api.example.org/base/", true},
        {"http://127.0.0.1:8080", true},
        {"http://localhost:8080", true},
        {"http://[::1]:8080", true},
        {"http://api.example.org", false},
        {"http://127.0.0.1.example.org", false},
        {"ftp://127.0.0.1", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"api.example.org", false},
    };
    for (const auto& [address, accepted] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(isSecureOrLoopbackAddress(QUrl(QString::fromLatin1(address))), accepted);
        EXPECT_EQ((ServerSettings{QUrl(QString::fromLatin1(address)), "key"}.isUsable()), accepted);
    }
    EXPECT_FALSE((ServerSettings{QUrl("https://api.example.org"), ""}.isUsable()));
}

}  // namespace
}  // namespace tavrinex
