// The read-ahead store: an early read taken by the first read of its key, and only by it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "shell/read_ahead_store.h"

namespace tallyvane {
namespace {

using Answer = std::optional<std::string>;

// Holds each read until the test answers it; writes land at once.
class HeldStore : public ProtectedStore {
public:
    void read(const std::string& key, std::function<void(Answer)> done) override {
        reads.push_back({key, std::move(done)});
    }
    void write(const std::string& key, const std::string& value, std::function<void(bool)> done) override {
        entries[key] = value;
        done(true);
    }
    // Answers the oldest open read from the entries.
    void answerNext() {
        auto [key, done] = std::move(reads.at(answered++));
        const auto found = entries.find(key);
        done(found == entries.end() ? Answer() : Answer(found->second));
    }
    struct Read {
        std::string key;
        std::function<void(Answer)> done;
    };
    std::vector<Read> reads;
    std::size_t answered = 0;
    std::map<std::string, std::string> entries;
};

// What a read yields: nothing yet, or its answer, once.
struct Taken {
    int calls = 0;
    Answer value;
    std::function<void(Answer)> done() {
        return [this](Answer answer) {
            ++calls;
            value = std::move(answer);
        };
    }
};

class ReadAheadStoreTest : public ::testing::Test {
protected:
    HeldStore held;
    ReadAheadStore store{held};
};

TEST_F(ReadAheadStoreTest, TheFirstReadTakesTheEarlyAnswerWhetherItCameOrNot) {
    held.entries["lang"] = "de";
    store.readAhead("lang");
    store.readAhead("lang");  // already under way: not read twice
    ASSERT_EQ(held.reads.size(), 1U);

    // Asked before the answer came: answered when it comes.
    Taken waiting;
    store.read("lang", waiting.done());
    EXPECT_EQ(waiting.calls, 0);
    held.answerNext();
    EXPECT_EQ(waiting.calls, 1);
    EXPECT_EQ(waiting.value, Answer("de"));

    // Asked after: answered at once, without another read of the store.
    store.readAhead("lang");
    held.answerNext();
    Taken late;
    store.read("lang", late.done());
    EXPECT_EQ(late.calls, 1);
    EXPECT_EQ(late.value, Answer("de"));
    EXPECT_EQ(held.reads.size(), 2U);
}

TEST_F(ReadAheadStoreTest, LaterReadsAndOtherKeysGoToTheStore) {
    store.readAhead("lang");
    held.answerNext();  // absent: an absent value is an answer too
    Taken first;
    store.read("lang", first.done());
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(first.value, std::nullopt);

    held.entries = {{"lang", "fr"}, {"other", "x"}};
    Taken second;
    Taken other;
    store.read("lang", second.done());
    store.read("other", other.done());
    ASSERT_EQ(held.reads.size(), 3U);
    EXPECT_EQ(second.calls, 0);
    held.answerNext();
    held.answerNext();
    EXPECT_EQ(second.value, Answer("fr"));
    EXPECT_EQ(other.value, Answer("x"));
}

TEST_F(ReadAheadStoreTest, AWriteDropsAnEarlyAnswerNotYetTaken) {
    held.entries["lang"] = "de";
    store.readAhead("lang");
    held.answerNext();
    bool written = false;
    store.write("lang", "ja", [&](bool ok) { written = ok; });
    EXPECT_TRUE(written);

    Taken afterWrite;
    store.read("lang", afterWrite.done());
    ASSERT_EQ(held.reads.size(), 2U);
    held.answerNext();
    EXPECT_EQ(afterWrite.calls, 1);
    EXPECT_EQ(afterWrite.value, Answer("ja"));
}

// The early reads hold their own state, not the store's: an answer that comes after the store
// is gone still reaches the read that took it, and one that nobody took goes nowhere.
TEST(ReadAheadStore, AnAnswerAfterTheStoreIsGoneStillReachesItsRead) {
    HeldStore held;
    held.entries["lang"] = "de";
    Taken waiting;
    {
        ReadAheadStore store(held);
        store.readAhead("lang");
        store.read("lang", waiting.done());
        store.readAhead("other");
    }
    ASSERT_EQ(held.reads.size(), 2U);
    held.answerNext();
    held.answerNext();
    EXPECT_EQ(waiting.calls, 1);
    EXPECT_EQ(waiting.value, Answer("de"));
}

}  // namespace
}  // namespace tallyvane
