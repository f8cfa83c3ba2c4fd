// Where a name typed in the save dialog saves.
#include "results/save_target.h"

#include <gtest/gtest.h>

#include "import/open_file.h"

namespace tallyvane {
namespace {

TEST(TypedSavePath, NamesAreTakenInTheFolderAndGetTheExtensionWhenTheyHaveNone) {
    const std::filesystem::path folder = "/home/ana/Documents";
    struct Case {
        const char* typed;
        const char* path;
    };
    const Case cases[] = {
        {"mychanges.csv", "/home/ana/Documents/mychanges.csv"},
        {"mychanges", "/home/ana/Documents/mychanges.csv"},
        {"  mychanges  ", "/home/ana/Documents/mychanges.csv"},
        {"notes.txt", "/home/ana/Documents/notes.txt"},  // an extension of its own is kept
        {"May/changes", "/home/ana/Documents/May/changes.csv"},
        {"../changes", "/home/ana/changes.csv"},
        {"/tmp/out/changes", "/tmp/out/changes.csv"},
        {"/tmp/out/", "/tmp/out/"},  // a folder: nothing to add to
        {"", ""},
        {" ", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(typedSavePath(folder, c.typed, "csv"), c.path) << c.typed;
    EXPECT_EQ(typedSavePath(folder, "changes", ""), "/home/ana/Documents/changes");
    EXPECT_EQ(typedPlace(folder, "May"), "/home/ana/Documents/May");
    // A path made from a narrow string reads it in the system's code page on Windows, not as UTF-8.
    EXPECT_EQ(typedSavePath(folder, "Lohn\xC3\xA4nderungen", "csv"),
              pathFromUtf8("/home/ana/Documents/Lohn\xC3\xA4nderungen.csv"));
}

}  // namespace
}  // namespace tallyvane
