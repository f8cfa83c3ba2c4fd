// The protected store and the URL opener whose native halves the host hands over through the
// C interface of shell/qt/app_interface.h.
#pragma once

#include "shell/platform.h"
#include "shell/qt/app_interface.h"

namespace tallyvane {

class HostProtectedStore final : public ProtectedStore {
public:
    explicit HostProtectedStore(const TallyvaneProtectedStore& native) : native_(native) {}
    void read(const std::string& key, std::function<void(std::optional<std::string>)> done) override;
    void write(const std::string& key, const std::string& value, std::function<void(bool)> done) override;

private:
    TallyvaneProtectedStore native_;
};

class HostUrlOpener final : public UrlOpener {
public:
    explicit HostUrlOpener(const TallyvaneUrlOpener& native) : native_(native) {}
    void open(const std::string& url) override;

private:
    TallyvaneUrlOpener native_;
};

}  // namespace tallyvane
