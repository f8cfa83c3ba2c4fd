// The update check: version comparison and the one shared request per tool id.
#include <gtest/gtest.h>

#include <string>

#include "fake_services.h"
#include "shell/update_check.h"

namespace tallyvane {
namespace {

using testing::FakeHttp;

TEST(IsNewerVersion, ComparesTheFirstThreeNumbers) {
    struct Case {
        const char* text;
        bool newer;
    };
    const Case cases[] = {
        {"1.0.4", true},       {"1.0.3+5", false},   {"1.1", true},
        {"1.0.3.9", false},    {"2.0.0-beta", true}, {"v1.0.4", false},
        {"1.0.3", false},      {"1.0.10", true},     {"1.0", false},
        {"", false},           {"0.9.9", false},     {"1.0.4+7", true},
        {"1.0.2-rc.9", false}, {"1..4", true},       {"1.0.99999999999999999999", false},
    };
    for (const auto& row : cases) EXPECT_EQ(isNewerVersion(row.text), row.newer) << '"' << row.text << '"';
}

TEST(UpdateAddresses, UseTheDownloadServerOverHttps) {
    const std::string base(downloadBase());
    // rfind with position 0 can only match at the very start, so this is a prefix test.
    EXPECT_EQ(base.rfind("https://", 0), 0u) << base;
    EXPECT_EQ(versionFileAddress("tallyvane"), base + "/downloads/tallyvane.version");
    EXPECT_EQ(installerAddress("tallyvane"), base + "/downloads/tallyvane-setup.exe");
}

TEST(UpdateMessage, NamesTheNewAndTheCurrentVersion) {
    // Only the new version is passed in; the 1.0.3 expected below comes from the program itself,
    // so this text has to change along with the program's version.
    const auto message = substitutePlaceholders(kUpdateMessage, updateMessageValues("1.0.4+7"));
    EXPECT_EQ(message.rfind("Version 1.0.4+7 is ready (you have 1.0.3). Download and install it over this one;", 0), 0u)
        << message;
}

// Checks are kept per tool id beyond the call that started them, so they would leak from one test
// into the next. Resetting on both sides gives each test an empty start and leaves nothing behind.
class UpdateCheckTest : public ::testing::Test {
protected:
    void SetUp() override { resetUpdateChecks(); }
    void TearDown() override { resetUpdateChecks(); }
    FakeHttp http;
};

TEST_F(UpdateCheckTest, ResultFollowsTheServersAnswer) {
    struct Case {
        const char* name;
        bool completed;
        int status;
        const char* body;
        // Empty when there is nothing to offer, whether the server's version is not newer or the
        // request failed.
        std::optional<std::string> version;
    };
    const Case cases[] = {
        {"newer version", true, 200, "1.0.4", "1.0.4"},
        {"build number and line break kept trimmed", true, 200, "1.0.4+7\n", "1.0.4+7"},
        {"white space of every kind trimmed", true, 200, "\xC2\xA0 1.1\r\n", "1.1"},
        {"same version with a build number", true, 200, "1.0.3+5", std::nullopt},
        {"older version", true, 200, "1.0.2", std::nullopt},
        {"empty body", true, 200, "", std::nullopt},
        {"not found", true, 404, "1.0.4", std::nullopt},
        {"no answer in time", false, 0, "", std::nullopt},
    };
    for (const auto& row : cases) {
        // Every row asks for the same id. Without this reset the second row would get the first
        // row's finished check, and no request would be made.
        resetUpdateChecks();
        http.requests.clear();
        const auto check = checkForUpdate("tallyvane", http);
        ASSERT_EQ(http.requests.size(), 1u) << row.name;
        EXPECT_EQ(http.requests[0].url, versionFileAddress("tallyvane")) << row.name;
        EXPECT_EQ(http.requests[0].timeLimit, std::chrono::seconds(6)) << row.name;
        // The fake client only stores the request; the check stays open until the test calls
        // `done` itself.
        EXPECT_FALSE(check->finished()) << row.name;

        http.requests[0].done(HttpResponse{row.completed, row.status, row.body});
        ASSERT_TRUE(check->finished()) << row.name;
        EXPECT_EQ(check->value(), row.version) << row.name;
    }
}

TEST_F(UpdateCheckTest, OneRequestPerToolIdSharedByEveryAsker) {
    const auto first = checkForUpdate("tallyvane", http);
    const auto second = checkForUpdate("tallyvane", http);
    ASSERT_EQ(first, second);
    ASSERT_EQ(http.requests.size(), 1u);

    std::vector<std::string> answers;
    first->then([&](const std::optional<std::string>& v) { answers.push_back("first " + v.value_or("-")); });
    second->then([&](const std::optional<std::string>& v) { answers.push_back("second " + v.value_or("-")); });
    // One answer runs both callbacks, in the order they were added, before `done` returns.
    http.requests[0].done({true, 200, "1.0.4"});
    EXPECT_EQ(answers, (std::vector<std::string>{"first 1.0.4", "second 1.0.4"}));

    // Built again later (after a change of language): the finished result, no new request.
    checkForUpdate("tallyvane", http)->then([&](const auto& v) { answers.push_back("later " + v.value_or("-")); });
    // The check is already finished, so `then` calls back at once and the new entry is the last
    // one.
    EXPECT_EQ(answers.back(), "later 1.0.4");
    EXPECT_EQ(http.requests.size(), 1u);

    (void)checkForUpdate("another-tool", http);
    EXPECT_EQ(http.requests.size(), 2u) << "another id has its own check";
}

TEST_F(UpdateCheckTest, AFailedCheckIsNotRetried) {
    (void)checkForUpdate("tallyvane", http);
    // A failure finishes the check like any other answer and is kept, so the next call returns it
    // without a value instead of sending a second request.
    http.requests[0].done({false, 0, ""});
    const auto again = checkForUpdate("tallyvane", http);
    EXPECT_EQ(http.requests.size(), 1u);
    ASSERT_TRUE(again->finished());
    EXPECT_FALSE(again->value());
}

TEST_F(UpdateCheckTest, AnAnswerGivenAtOnceIsShared) {
    // Calls `done` inside `get`, so the answer arrives while checkForUpdate is still running. The
    // finished check must still be kept, or the second call would raise the count to 2.
    struct ImmediateHttp : HttpClient {
        int requests = 0;
        void get(const std::string&, std::chrono::milliseconds, std::function<void(HttpResponse)> done) override {
            ++requests;
            done({true, 200, "2.0.0"});
        }
    } immediate;
    const auto first = checkForUpdate("tallyvane", immediate);
    const auto second = checkForUpdate("tallyvane", immediate);
    EXPECT_EQ(first, second);
    EXPECT_EQ(immediate.requests, 1);
    EXPECT_EQ(second->value(), "2.0.0");
}

}  // namespace
}  // namespace tallyvane
