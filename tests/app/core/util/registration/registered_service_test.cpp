/*
 * Checks RegisteredService: get() throws the message given at construction while nothing is
 * installed, returns the installed object after install(), and throws again once install(nullptr)
 * has removed it. Greeting and Hello are a minimal interface and implementation to install.
 */
#include "core/util/registration/registered_service.h"

#include "support/thrown_message.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

class Greeting {
public:
    virtual ~Greeting() = default;
    virtual QString text() const = 0;
};

class Hello final : public Greeting {
public:
    QString text() const override { return QStringLiteral("hello"); }
};

TEST(RegisteredService, UseBeforeInstallOrAfterRemovalFailsWithItsTextAndTheInstalledOneAnswersOtherwise)
{
    RegisteredService<Greeting> greeting(QStringLiteral("No greeting is registered"));
    // thrownMessage runs the lambda and returns the message of what it throws.
    EXPECT_EQ(testing::thrownMessage([&] { greeting.get(); }), "No greeting is registered");

    greeting.install(std::make_unique<Hello>());
    EXPECT_EQ(greeting.get().text(), "hello");

    // Installing null removes the service, so get() fails again with the same text.
    greeting.install(nullptr);
    EXPECT_EQ(testing::thrownMessage([&] { greeting.get(); }), "No greeting is registered");
}

}  // namespace
}  // namespace tavrinex
