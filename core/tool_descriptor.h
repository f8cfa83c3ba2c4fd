// The records that describe a review tool to the frame: texts, input slots, option fields
// and the one analysis function.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/result.h"
#include "import/table.h"

namespace tallyvane {

using TableMap = std::map<std::string, Table>;        // input slot id -> loaded table
using ValueMap = std::map<std::string, std::string>;  // field id -> option value

// Which editor an option gets and how its value is found.
enum class OptionKind { column, number, choice };

struct InputSlot {
    std::string id;
    std::string label;
    bool reserved = false;  // carried for the frame; no screen or operation reads it
    std::string hint;
    std::string sample;  // built-in CSV text loaded by "Sample"
};

struct FieldDescriptor {
    std::string id;
    std::string label;
    std::string note;  // carried for the frame; no screen or operation reads it
    std::string defaultValue;
    std::string input;  // for a column field: the slot whose table lists the columns
    OptionKind kind = OptionKind::number;
    std::vector<std::string> aliases;
    std::vector<std::string> options;
    bool optional = false;
};

// The analysis: pure, callable on any thread with copies of its inputs. Fails with an
// AnalysisError when the chosen inputs cannot be compared.
using AnalyzeFunction = ResultRecord (*)(const TableMap& tables, const ValueMap& values);

struct ToolDescriptor {
    std::string id;
    std::string title;
    std::string tagline;
    std::string description;
    std::string actionLabel;
    std::string resultsLabel;
    std::string icon;  // resource name of the product mark
    std::vector<InputSlot> inputs;
    std::vector<FieldDescriptor> fields;
    AnalyzeFunction analyze = nullptr;
};

}  // namespace tallyvane
