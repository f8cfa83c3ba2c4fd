// The employee index and the flat table under it: first-appearance order, later rows winning,
// and keys told apart by their text even when their hashes collide.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "compare/employee_index.h"
#include "compare/flat_slots.h"

namespace tallyvane {
namespace {

// These tests build the index and its slot table from small or seeded inputs and compare
// positions, rows and misses with answers worked out separately. The index tests go through this
// helper, whose callback turns a row number into a view of that row's string. The views point into
// the caller's vector, so each test keeps that vector alive and unchanged while it uses the index.
// The slot tests pass hashes and an equality callback directly, which lets them choose collisions.
EmployeeIndex indexOf(const std::vector<std::string>& idOfRow) {
    return EmployeeIndex(idOfRow.size(), [&](std::size_t row) { return std::string_view(idOfRow[row]); });
}

TEST(EmployeeIndex, KeepsFirstPlaceAndTakesTheLaterRow) {
    const std::vector<std::string> ids = {"E2", "", "E1", "E2", "e2", "", "E1 "};
    const EmployeeIndex index = indexOf(ids);

    const std::vector<std::string_view> order = {"E2", "", "E1", "e2", "E1 "};
    // "E2" is at rows 0 and 3, so it keeps position 0 but reports row 3; the empty ID, at rows 1
    // and 5, likewise reports 5.
    const std::vector<std::size_t> rows = {3, 5, 2, 4, 6};
    ASSERT_EQ(index.size(), order.size());
    for (std::size_t p = 0; p < order.size(); ++p) {
        EXPECT_EQ(index.id(p), order[p]) << "position " << p;
        EXPECT_EQ(index.row(p), rows[p]) << "position " << p;
        EXPECT_EQ(index.find(order[p]), p) << "position " << p;
    }
    EXPECT_EQ(index.find("E3"), std::nullopt);
    EXPECT_EQ(index.find("E"), std::nullopt);
}

TEST(EmployeeIndex, AgreesWithAnOrderedModelOnManyIds) {
    std::mt19937 random(7);
    std::vector<std::string> ids;
    for (int i = 0; i < 20000; ++i) ids.push_back(std::string("EMP-").append(std::to_string(random() % 9000)));
    const EmployeeIndex index = indexOf(ids);
    std::map<std::string, std::pair<std::size_t, std::size_t>> model;  // id -> position, row
    for (std::size_t row = 0; row < ids.size(); ++row) {
        // The size is read before the insertion, so a new ID gets the next free position, matching
        // first-appearance order.
        const auto [found, added] = model.try_emplace(ids[row], model.size(), row);
        if (!added) found->second.second = row;
    }
    ASSERT_EQ(index.size(), model.size());
    for (const auto& [id, place] : model) {
        ASSERT_EQ(index.find(id), place.first) << id;
        ASSERT_EQ(index.id(place.first), id);
        ASSERT_EQ(index.row(place.first), place.second) << id;
    }
    // The remainders stop at 8999, so this ID cannot have been generated.
    EXPECT_EQ(index.find("EMP-9000"), std::nullopt);

    // Looking many IDs up at once gives the same positions as one by one, in order.
    std::vector<std::string> others;
    // Numbers from 9000 to 11999 were never indexed, so this batch mixes hits with misses.
    for (int i = 0; i < 5000; ++i) others.push_back(std::string("EMP-").append(std::to_string(random() % 12000)));
    std::vector<std::size_t> asked;
    index.findEach(
        others.size(), [&](std::size_t i) { return std::string_view(others[i]); },
        [&](std::size_t i, std::size_t position) {
            // A failed assertion here leaves only the callback, not the test.
            ASSERT_EQ(i, asked.size());
            asked.push_back(i);
            ASSERT_EQ(position, index.find(others[i]).value_or(EmployeeIndex::absent)) << others[i];
        });
    // Without this count, a lookup that never called back would pass.
    EXPECT_EQ(asked.size(), others.size());
}

TEST(FlatSlots, TellsKeysApartWhenEveryHashCollides) {
    std::vector<std::string> keys;
    FlatSlots slots(100);
    const auto isKeyAt = [&](const std::string& key) { return [&](std::size_t at) { return keys[at] == key; }; };
    for (int i = 0; i < 100; ++i) {
        const std::string key = std::string("k").append(std::to_string(i % 60));
        const auto [position, added] = slots.findOrInsert(42, keys.size(), isKeyAt(key));
        EXPECT_EQ(added, i < 60) << key;
        EXPECT_EQ(position, static_cast<std::uint32_t>(i % 60)) << key;
        // The slots hold only positions, so the key must be stored before the next call compares
        // against it.
        if (added) keys.push_back(key);
    }
    EXPECT_EQ(slots.find(42, isKeyAt("k59")), 59u);
    EXPECT_EQ(slots.find(42, isKeyAt("k60")), std::nullopt);
}

TEST(FlatSlots, RefusesMoreKeysThanItWasSizedFor) {
    FlatSlots slots(2);
    // Answering false makes each call count as a new key, so the third exceeds the size of 2.
    const auto never = [](std::size_t) { return false; };
    (void)slots.findOrInsert(1, 0, never);
    (void)slots.findOrInsert(2, 1, never);
    EXPECT_THROW((void)slots.findOrInsert(3, 2, never), std::length_error);
}

}  // namespace
}  // namespace tallyvane
