// An open-addressing table from key hashes to positions in a caller's list of keys.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "import/large_buffer.h"

namespace tallyvane {

// The caller keeps the keys in a list and asks with a hash and a test of "is the key at this
// position mine"; the table keeps only (hash tag, position) pairs. It is sized once for the
// most positions it will hold, so it never grows: one allocation per table, on huge pages once
// it is large.
class FlatSlots {
public:
    // Room for `maxPositions` positions; throws std::length_error above 2^32 - 2.
    explicit FlatSlots(std::size_t maxPositions);

    // The stored position under `hash` for which `isKeyAt(position)` holds, if any.
    template <typename IsKeyAt>
    [[nodiscard]] std::optional<std::uint32_t> find(std::uint64_t hash, IsKeyAt&& isKeyAt) const {
        const std::uint32_t tag = tagOf(hash);
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            const Slot slot = slots()[i];
            if (slot.positionPlusOne == 0) return std::nullopt;
            if (slot.tag == tag && isKeyAt(slot.positionPlusOne - 1)) return slot.positionPlusOne - 1;
        }
    }

    // The stored position as find gives it, else stores `position` under `hash`. Says which
    // position the key has and whether it was stored just now.
    template <typename IsKeyAt>
    std::pair<std::uint32_t, bool> findOrInsert(std::uint64_t hash, std::size_t position, IsKeyAt&& isKeyAt) {
        const std::uint32_t tag = tagOf(hash);
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            Slot& slot = slots()[i];
            if (slot.positionPlusOne == 0) {
                if (stored_ == maxPositions_) throwFull();
                ++stored_;
                slot = Slot{tag, static_cast<std::uint32_t>(position + 1)};
                return {static_cast<std::uint32_t>(position), true};
            }
            if (slot.tag == tag && isKeyAt(slot.positionPlusOne - 1)) return {slot.positionPlusOne - 1, false};
        }
    }

    // Calls visit(i, key) for i = 0 .. count - 1, in order, with key = keyOf(i), a value with a
    // `hash` member; visit may look the key up or store it. Each key's first slot is loaded some
    // steps before its turn, so that the memory waits of a run of lookups in a large table
    // overlap instead of queuing.
    template <typename KeyOf, typename Visit>
    void forEachLoadedAhead(std::size_t count, KeyOf&& keyOf, Visit&& visit) const {
        constexpr std::size_t ahead = 16;
        std::array<decltype(keyOf(std::size_t{0})), ahead> upcoming{};
        const auto prepare = [&](std::size_t i) {
            upcoming[i % ahead] = keyOf(i);
            loadSoon(&slots()[upcoming[i % ahead].hash & mask_]);
        };
        for (std::size_t i = 0; i < count && i < ahead; ++i) prepare(i);
        for (std::size_t i = 0; i < count; ++i) {
            const auto key = upcoming[i % ahead];
            if (i + ahead < count) prepare(i + ahead);
            visit(i, key);
        }
    }

private:
    struct Slot {
        std::uint32_t tag = 0;
        std::uint32_t positionPlusOne = 0;  // 0: empty
    };

    static void loadSoon(const Slot* slot) {
#if defined(__GNUC__)
        __builtin_prefetch(slot);
#else
        (void)slot;  // only a hint
#endif
    }

    // The low bits choose the slot; the high bits tell most different keys apart without them.
    [[nodiscard]] static std::uint32_t tagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }
    [[noreturn]] static void throwFull();

    [[nodiscard]] Slot* slots() { return reinterpret_cast<Slot*>(memory_.data()); }
    [[nodiscard]] const Slot* slots() const { return reinterpret_cast<const Slot*>(memory_.data()); }

    LargeBuffer memory_;  // the slots; all bytes zero (empty) after construction
    std::size_t mask_ = 0;
    std::size_t maxPositions_ = 0;
    std::size_t stored_ = 0;
};

}  // namespace tallyvane
