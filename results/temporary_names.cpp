#include "results/temporary_names.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <random>
#include <system_error>

namespace tallyvane::detail {
namespace {

enum SlotState : int { freeSlot, fillingSlot, heldSlot };

// A fixed buffer per place: a signal handler may not allocate or follow pointers that another
// thread is freeing. 4096 bytes hold any path the system calls accept on Linux.
constexpr std::size_t kNameCapacity = 4096;
struct Slot {
    std::atomic<int> state{freeSlot};
    std::array<char, kNameCapacity> name{};
};
static_assert(std::atomic<int>::is_always_lock_free);

// More than the outputs one program writes at once.
std::array<Slot, 16> slots;

// Installing and removing the signal handler happens under this lock, never in the handler.
std::mutex handlerLock;
std::size_t heldNames = 0;

}  // namespace

std::string temporaryFileName() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 generator(std::random_device{}());
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string name = ".tallyvane-";
    for (int i = 0; i < 8; ++i) name += kLetters[pick(generator)];
    return name + ".tmp";
}

RegisteredTemporary::RegisteredTemporary(const std::filesystem::path& name) {
    const std::string text = name.string();
    if (text.size() >= kNameCapacity) throw std::system_error(ENAMETOOLONG, std::generic_category());
    for (slot_ = 0; slot_ < slots.size(); ++slot_) {
        int expected = freeSlot;
        if (slots[slot_].state.compare_exchange_strong(expected, fillingSlot)) break;
    }
    if (slot_ == slots.size()) throw std::system_error(EAGAIN, std::generic_category());
    Slot& slot = slots[slot_];
    std::memcpy(slot.name.data(), text.c_str(), text.size() + 1);
    slot.state.store(heldSlot);

    const std::lock_guard lock(handlerLock);
    if (heldNames++ == 0) startSignalCleanup();
}

RegisteredTemporary::~RegisteredTemporary() {
    slots[slot_].state.store(freeSlot);
    const std::lock_guard lock(handlerLock);
    if (--heldNames == 0) stopSignalCleanup();
}

void removeRegisteredTemporaries(void (*removeName)(const char*)) noexcept {
    for (Slot& slot : slots) {
        if (slot.state.load() == heldSlot) removeName(slot.name.data());
    }
}

}  // namespace tallyvane::detail
