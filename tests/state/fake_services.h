// Fakes of the platform services that localisation and the update check use.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/platform.h"

namespace tallyvane::testing {

class FakeAssets : public AssetReader {
public:
    std::optional<std::string> readText(const std::string& key) override {
        requested.push_back(key);
        const auto found = files.find(key);
        return found == files.end() ? std::nullopt : std::optional(found->second);
    }
    std::map<std::string, std::string> files;
    std::vector<std::string> requested;
};

class FakeLocales : public SystemLocales {
public:
    std::vector<std::string> preferredLocales() override {
        if (fails) throw std::runtime_error("no locale service");
        return locales;
    }
    std::vector<std::string> locales;
    bool fails = false;
};

// Answers at once; a read of an unreadable store yields nothing, a write to it fails.
class FakeStore : public ProtectedStore {
public:
    void read(const std::string& key, std::function<void(std::optional<std::string>)> done) override {
        const auto found = entries.find(key);
        done(readable && found != entries.end() ? std::optional(found->second) : std::nullopt);
    }
    void write(const std::string& key, const std::string& value, std::function<void(bool)> done) override {
        ++writes;
        if (writable) entries[key] = value;
        done(writable);
    }
    std::map<std::string, std::string> entries;
    bool readable = true;
    bool writable = true;
    int writes = 0;
};

// Holds each request until the test answers it.
class FakeHttp : public HttpClient {
public:
    struct Request {
        std::string url;
        std::chrono::milliseconds timeLimit;
        std::function<void(HttpResponse)> done;
    };
    void get(const std::string& url, std::chrono::milliseconds timeLimit,
             std::function<void(HttpResponse)> done) override {
        requests.push_back({url, timeLimit, std::move(done)});
    }
    std::vector<Request> requests;
};

}  // namespace tallyvane::testing
