// The settings the host gives Qt Quick before it starts, with and without a graphics device.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/software_rendering.h"

namespace tallyvane::host {
namespace {

// Two settings hang on a neighbour: a user's own QSG_RENDER_LOOP also withholds
// QT_OPENGL_NO_SANITY_CHECK, though not the other way round, and QSG_ATLAS_HEIGHT alone withholds
// both atlas sizes. With a graphics device the list is empty unless LIBGL_ALWAYS_SOFTWARE is among
// the user's variables, which brings back the full list.
TEST(SoftwareRendering, DrawsCheaplyOnlyWithoutAGraphicsDeviceAndKeepsWhatTheUserSet) {
    struct Case {
        const char* name;
        bool graphicsDevice;
        // Names without values, because the callback passed below can only answer whether a
        // variable is set.
        std::set<std::string> userSet;
        std::string expected;  // name=value, separated by spaces
    };
    const std::string all =
        "QSG_RENDER_LOOP=basic QT_OPENGL_NO_SANITY_CHECK=1 QSG_DISTANCEFIELD_ANTIALIASING=gray "
        "QSG_ATLAS_WIDTH=512 QSG_ATLAS_HEIGHT=512";
    const Case cases[] = {
        {"graphics device", true, {}, ""},
        {"graphics device, software driver asked for", true, {"LIBGL_ALWAYS_SOFTWARE"}, all},
        {"no graphics device", false, {}, all},
        {"render loop named",
         false,
         {"QSG_RENDER_LOOP"},
         "QSG_DISTANCEFIELD_ANTIALIASING=gray QSG_ATLAS_WIDTH=512 QSG_ATLAS_HEIGHT=512"},
        {"sanity check named",
         false,
         {"QT_OPENGL_NO_SANITY_CHECK"},
         "QSG_RENDER_LOOP=basic QSG_DISTANCEFIELD_ANTIALIASING=gray QSG_ATLAS_WIDTH=512 QSG_ATLAS_HEIGHT=512"},
        {"text smoothing named",
         false,
         {"QSG_DISTANCEFIELD_ANTIALIASING"},
         "QSG_RENDER_LOOP=basic QT_OPENGL_NO_SANITY_CHECK=1 QSG_ATLAS_WIDTH=512 QSG_ATLAS_HEIGHT=512"},
        {"atlas height named",
         false,
         {"QSG_ATLAS_HEIGHT"},
         "QSG_RENDER_LOOP=basic QT_OPENGL_NO_SANITY_CHECK=1 QSG_DISTANCEFIELD_ANTIALIASING=gray"},
    };
    for (const Case& row : cases) {
        std::string settings;
        for (const EnvironmentSetting& setting :
             softwareRenderingSettings(row.graphicsDevice, [&](std::string_view name) {
                 return row.userSet.count(std::string(name)) > 0;
             })) {
            // The space goes in front of each setting but the first, so no settings give "" as the
            // first row expects. Comparing one joined string also pins the order of the settings.
            if (!settings.empty()) settings += ' ';
            settings += std::string(setting.name) + '=' + std::string(setting.value);
        }
        EXPECT_EQ(settings, row.expected) << row.name;
    }
}

}  // namespace
}  // namespace tallyvane::host
