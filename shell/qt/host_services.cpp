/*
 * Carries store and opener calls across a C interface of function pointers. Each store call moves
 * its completion to the heap and passes it as an opaque context next to a plain function; when
 * that function is called, it takes the completion back, runs it and frees it. Each context must
 * therefore come back exactly once.
 */
#include "shell/qt/host_services.h"

#include <memory>
#include <utility>

namespace tallyvane {
namespace {

// A completion travels through the C interface as a heap object that its call consumes.
template <class Function>
void* handOver(Function done) {
    return new Function(std::move(done));
}

template <class Function>
std::unique_ptr<Function> takeBack(void* context) {
    // The cast must name the very type that handOver allocated.
    return std::unique_ptr<Function>(static_cast<Function*>(context));
}

using ReadDone = std::function<void(std::optional<std::string>)>;
using WriteDone = std::function<void(bool)>;

// Null means no value, while an empty string is a value that is present.
void readFinished(void* context, const char* value) {
    const auto done = takeBack<ReadDone>(context);
    (*done)(value ? std::optional<std::string>(value) : std::nullopt);
}

void writeFinished(void* context, int written) {
    const auto done = takeBack<WriteDone>(context);
    (*done)(written != 0);
}

}  // namespace

void HostProtectedStore::read(const std::string& key, std::function<void(std::optional<std::string>)> done) {
    native_.read(native_.self, key.c_str(), &readFinished, handOver<ReadDone>(std::move(done)));
}

void HostProtectedStore::write(const std::string& key, const std::string& value, std::function<void(bool)> done) {
    native_.write(native_.self, key.c_str(), value.c_str(), &writeFinished, handOver<WriteDone>(std::move(done)));
}

void HostUrlOpener::open(const std::string& url) { native_.open(native_.self, url.c_str()); }

}  // namespace tallyvane
