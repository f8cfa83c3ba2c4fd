// The platform services that the application state uses, behind small interfaces.
//
// The desktop library implements them with Qt; tests use fakes. Every completion
// callback runs on the interface thread.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tallyvane {

// Runs work on the interface thread's event loop. post() may be called from any thread.
class Dispatcher {
public:
    virtual ~Dispatcher() = default;
    virtual void post(std::function<void()> work) = 0;
};

// The per-user protected key-value store.
class ProtectedStore {
public:
    virtual ~ProtectedStore() = default;
    // Yields the value, or nothing when the key is absent or the store cannot be read.
    virtual void read(const std::string& key, std::function<void(std::optional<std::string>)> done) = 0;
    // Yields whether the value was written.
    virtual void write(const std::string& key, const std::string& value, std::function<void(bool)> done) = 0;
};

// Text assets shipped with the program, by key such as "assets/l10n/de.json".
class AssetReader {
public:
    virtual ~AssetReader() = default;
    // The asset's bytes, or nothing when it cannot be read.
    [[nodiscard]] virtual std::optional<std::string> readText(const std::string& key) = 0;
};

// The system's preferred locales, most preferred first, as BCP 47 tags ("fr-CA", "en-US").
class SystemLocales {
public:
    virtual ~SystemLocales() = default;
    [[nodiscard]] virtual std::vector<std::string> preferredLocales() = 0;
};

struct HttpResponse {
    bool completed = false;  // false when the exchange failed (network, TLS, time limit)
    int status = 0;
    std::string body;  // decoded to UTF-8 by the response's character set
};

// GET requests with a time limit on the whole exchange.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual void get(const std::string& url, std::chrono::milliseconds timeLimit,
                     std::function<void(HttpResponse)> done) = 0;
};

// Opens a web address in the user's default browser; the outcome is not reported.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const std::string& url) = 0;
};

}  // namespace tallyvane
