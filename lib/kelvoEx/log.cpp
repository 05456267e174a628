/*
 * Writes values, the display tree and memory figures as lines of text, and shows alerts. The dumps
 * print only in debug and send their lines through `writeLog`, which chooses between a living
 * `LogCapture` and standard error. The two tree printers call themselves for each nested level
 * with a larger indent.
 */
#include "lib/kelvoEx/log.hpp"

#include "engine/engine.hpp"
#include "lib/frameworkSettings.hpp"
#include "lib/json.hpp"
#include "lib/storyboardEx/scene.hpp"
#include "platform/controls.hpp"
#include "platform/phone.hpp"

#include <sys/resource.h>

#include <cstdio>

namespace vemdrel {
namespace {

void printEntry(const std::string& label, const Json& value, int indent, const std::vector<std::string>& ignore) {
    // Checked before anything else, so an ignored key hides its contents at any depth, whatever
    // their type.
    if (std::ranges::find(ignore, label) != ignore.end()) return printLine("{:{}}{} = <ignore>", "", indent, label);
    if (!value.is_structured()) return printLine("{:{}}{} = {}", "", indent, label, dumpJson(value));
    if (value.empty()) return printLine("{:{}}{} = {{}}", "", indent, label);

    printLine("{:{}}{} = {{", "", indent, label);
    int position = 0;
    // Array entries have no key of their own and are labelled by position from 1: "[1]", "[2]".
    for (const auto& [key, entry] : value.items())
        printEntry(value.is_array() ? fmt::format("[{}]", ++position) : key, entry, indent + 4, ignore);
    printLine("{:{}}}}", "", indent);
}

/// Answers how many groups with children it met.
int printChildren(const Group& group, int indent) {
    // The group counts itself if it has children; an empty one is still listed by its parent but
    // adds 0.
    int groups = group.children().empty() ? 0 : 1;
    for (const auto& child : group.children()) {
        const auto* scene = dynamic_cast<const Scene*>(child.get());
        printLine("{:{}}{}", "", indent, scene ? scene->id : "+");
        if (const auto* inner = dynamic_cast<const Group*>(child.get())) groups += printChildren(*inner, indent + 2);
    }
    return groups;
}

void printRule() { printLine("{:-<42}", ""); }

} // namespace

// False as well while no settings are bound, so logging can be called that early.
bool isDebug() { return frameworkSettings && frameworkSettings->debug; }

void writeLog(const std::string& line) {
    if (logCapture)
        logCapture->lines.push_back(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void pr(const Json& value, const std::vector<std::string>& ignore) {
    if (isDebug()) printEntry("VALUE", value, 0, ignore);
}

void pd(const Group* group) {
    if (!isDebug()) return;
    printRule();
    // The argument is worked out first, so the tree is printed above its total.
    printLine("TOTAL: {}", printChildren(group ? *group : *engine->screen.stage, 2));
    printRule();
}

void printMemUsage() {
    if (!isDebug()) return;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    printLine("");
    printLine("---------MEMORY USAGE INFORMATION---------");
    printLine("System Memory: \t{} KB", usage.ru_maxrss);
    printLine("Texture Memory:\t{:.3f} MB", engine->textureMemoryUsed / 1048576);
    printRule();
    printLine("");
}

// Does not depend on `isDebug`, unlike the dumps.
void alert(const std::string& title, const std::string& message) { phone->controls.showAlert(title, message, {"OK"}); }

void alert(const std::string& message) { alert("", message); }

} // namespace vemdrel
