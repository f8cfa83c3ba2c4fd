// The language setting never costs a password prompt: a keychain that would ask is not used.
#include "shell/prompt_free_store.h"

#include <gtest/gtest.h>

#include "fake_services.h"

namespace tallyvane {
namespace {

// A keychain whose state the test sets: `opensWithoutPrompt` false stands for one without a
// default collection, or a locked one. Any read or write of it then would have prompted.
class FakeKeychain final : public ProtectedStore, public KeychainAccess {
public:
    void checkOpensWithoutPrompt(std::function<void(bool)> done) override { done(opensWithoutPrompt); }
    void read(const std::string& key, std::function<void(std::optional<std::string>)> done) override {
        ++prompts;
        entries.read(key, std::move(done));
    }
    void write(const std::string& key, const std::string& value, std::function<void(bool)> done) override {
        ++prompts;
        entries.write(key, value, std::move(done));
    }
    bool opensWithoutPrompt = true;
    testing::FakeStore entries;
    int prompts = 0;  // reads and writes that reached the keychain
};

class FakeSettingsFile final : public SettingsFile {
public:
    void read(const std::string& key, std::function<void(std::optional<std::string>)> done) override {
        entries.read(key, std::move(done));
    }
    void write(const std::string& key, const std::string& value, std::function<void(bool)> done) override {
        entries.write(key, value, std::move(done));
    }
    void erase(const std::string& key) override { entries.entries.erase(key); }
    testing::FakeStore entries;
};

struct PromptFreeStoreTest : ::testing::Test {
    FakeKeychain keychain;
    FakeSettingsFile settingsFile;
    PromptFreeStore store{keychain, keychain, settingsFile};

    std::optional<std::string> read() {
        std::optional<std::string> value = "(no answer)";
        store.read("ow.lang.v1", [&](std::optional<std::string> answer) { value = std::move(answer); });
        return value;
    }
    bool write(const std::string& value) {
        bool written = false;
        store.write("ow.lang.v1", value, [&](bool answer) { written = answer; });
        return written;
    }
};

TEST_F(PromptFreeStoreTest, AKeychainThatWouldPromptIsNeverTouched) {
    keychain.opensWithoutPrompt = false;  // no default collection, or a locked one
    EXPECT_EQ(read(), std::nullopt);
    EXPECT_TRUE(write("de"));
    EXPECT_EQ(read(), "de");
    EXPECT_EQ(settingsFile.entries.entries.at("ow.lang.v1"), "de");
    EXPECT_EQ(keychain.prompts, 0);
}

TEST_F(PromptFreeStoreTest, TheNewestValueIsReadWhereverItWasWritten) {
    EXPECT_TRUE(write("fr"));
    EXPECT_EQ(keychain.entries.entries.at("ow.lang.v1"), "fr");
    EXPECT_TRUE(settingsFile.entries.entries.empty());
    EXPECT_EQ(read(), "fr");

    // Chosen while the keychain was closed: the file's value wins over the keychain's older one,
    // also once the keychain opens again.
    keychain.opensWithoutPrompt = false;
    EXPECT_TRUE(write("ja"));
    keychain.opensWithoutPrompt = true;
    EXPECT_EQ(read(), "ja");
    // A write that the keychain takes makes the file's value go.
    EXPECT_TRUE(write("ko"));
    EXPECT_TRUE(settingsFile.entries.entries.empty());
    EXPECT_EQ(read(), "ko");

    // A keychain that refuses the write: the file takes it.
    keychain.entries.writable = false;
    EXPECT_TRUE(write("ru"));
    EXPECT_EQ(read(), "ru");
    settingsFile.entries.writable = false;
    EXPECT_FALSE(write("tr"));
}

}  // namespace
}  // namespace tallyvane
