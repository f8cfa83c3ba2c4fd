/*
 * Turns an argument list into an exit code: parsing comes first, then the chosen command runs
 * against one buffered stdout stream. A usage error gives 2, a later exception or failed write
 * gives 1, each with its message on stderr.
 */
#include "cli/run.h"

#include <cstdio>
#include <exception>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/output_stream.h"

namespace tallyvane::cli {
namespace {

// Runs one parsed command; throws what the command throws.
void runCommand(const Command& command, OutputStream& out) {
    if (std::holds_alternative<HelpCommand>(command)) {
        out << usageText();
    } else if (const auto* samples = std::get_if<SamplesCommand>(&command)) {
        runSamples(*samples);
    } else if (const auto* table = std::get_if<TableCommand>(&command)) {
        runTable(*table, out);
    } else {
        // A new Command alternative needs a branch above: std::get throws std::bad_variant_access
        // for anything but CheckCommand.
        runCheck(std::get<CheckCommand>(command), out);
    }
}

void printSentence(std::string_view sentence) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(sentence.size()), sentence.data());
}

}  // namespace

int runCommandLine(const std::vector<std::string>& arguments) {
    Command command;
    try {
        command = parseArguments(arguments);
    } catch (const UsageError& usage) {
        std::fprintf(stderr, "tallyvane: %s\n\n", usage.what());
        const std::string_view text = usageText();
        std::fwrite(text.data(), 1, text.size(), stderr);
        return kExitUsage;
    }

    try {
        // Declared inside the try, so an exception flushes what is already buffered before the
        // handler prints its sentence.
        OutputStream out(stdout);
        runCommand(command, out);
        // Flushed explicitly because the destructor discards the result.
        if (!out.flush()) {
            printSentence("Could not write the output.");
            return kExitFailure;
        }
    } catch (const std::exception& failure) {
        // Import and analysis errors carry the user's sentence; file failures say which file.
        printSentence(failure.what());
        return kExitFailure;
    }
    return kExitSuccess;
}

}  // namespace tallyvane::cli
