/*
 * Tests the demo's command catalogue. TCommand splits a descriptor at its first '|' into a method
 * and a caption. BuildCommandCatalogue fills a flat TCommands list in tree order, where groups
 * have an empty method and each entry points to its parent group. The fixture builds a fresh
 * catalogue before each test and looks nodes up by caption.
 */
#include "demo/command_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace fpdemo {
namespace {

// Without a '|', both method and caption are the whole text. Only the first '|' splits, so a later
// one stays in the caption.
TEST(TCommand, SplitsItsDescriptor) {
    struct Case {
        const char* data;
        const char* method;
        const char* caption;
    } cases[] = {
        {"Receipt1", "Receipt1", "Receipt1"},
        {"|Basic", "", "Basic"},
        {"ProgramPrintoutHeader|ProgramHeader (online)", "ProgramPrintoutHeader",
         "ProgramHeader (online)"},
        {"a|b|c", "a", "b|c"},
    };
    for (const Case& c : cases) {
        TCommand command(c.data, nullptr);
        EXPECT_EQ(command.Method(), c.method);
        EXPECT_EQ(command.Caption(), c.caption);
    }
}

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override { BuildCommandCatalogue(commands); }

    // Returns the first node with that caption. A missing caption throws, which fails the test
    // instead of leaving nothing to reference.
    const TCommand& Node(const std::string& caption) const {
        for (std::size_t i = 0; i < commands.Count(); ++i) {
            if (commands[i].Caption() == caption) return commands[i];
        }
        throw std::runtime_error("no node " + caption);
    }
    // Returns Count() when the node is not in the list, so an index comparison with a found node
    // cannot pass by accident.
    std::size_t IndexOf(const TCommand& node) const {
        for (std::size_t i = 0; i < commands.Count(); ++i) {
            if (&commands[i] == &node) return i;
        }
        return commands.Count();
    }

    TCommands commands;
};

// Groups are collected in list order. Every entry with a method must have a parent and may appear
// only once.
TEST_F(Catalogue, GroupsInTreeOrderAndEveryCommandOnceInAGroup) {
    std::vector<std::string> groups;
    std::set<std::string> methods;
    for (std::size_t i = 0; i < commands.Count(); ++i) {
        const TCommand& c = commands[i];
        if (c.Method().empty()) {
            groups.push_back(c.Caption());
        } else {
            EXPECT_NE(c.Parent(), nullptr) << c.Method();
            EXPECT_TRUE(methods.insert(c.Method()).second) << c.Method() << " twice";
        }
    }
    EXPECT_EQ(groups,
              (std::vector<std::string>{
                  "Basic", "Programming", "Device informations", "ReadPrinterInfo", "Receipts",
                  "Invoices", "Cash and cashier operations", "Database", "Non fiscal printouts",
                  "Reports", "Graphics", "Animations", "Fiscal memory", "Protected memory",
                  "Electronic copy", "Drawer", "Pharmacy", "Other", "Kosovo"}));
}

// After the nested ReadPrinterInfo group ends, ReadClock belongs to Device informations again and
// comes later in the list. The builder must therefore step back out of the nested group.
TEST_F(Catalogue, NestedGroupSitsInsideAndTheSecondEntryContinuesAfterIt) {
    const TCommand& info = Node("Device informations");
    const TCommand& nested = Node("ReadPrinterInfo");
    EXPECT_EQ(info.Parent(), nullptr);
    EXPECT_EQ(nested.Parent(), &info);
    EXPECT_EQ(Node("ReadPrinterInfo(ofpitPrnInfo)").Parent(), &nested);
    EXPECT_EQ(Node("ReadPrinterInfo(<All>)").Parent(), &nested);
    // The method name and the caption differ here, and FindMethod searches by method.
    EXPECT_EQ(commands.FindMethod("ReadPrinterInfo_All")->Caption(), "ReadPrinterInfo(<All>)");

    const TCommand& clock = Node("ReadClock");
    EXPECT_EQ(clock.Parent(), &info);
    EXPECT_GT(IndexOf(clock), IndexOf(Node("ReadPrinterInfo(<All>)")));
    EXPECT_EQ(Node("SelectTotalsToRead").Parent(), &info);
    // The next top-level group starts a fresh stack.
    EXPECT_EQ(Node("Receipts").Parent(), nullptr);
    EXPECT_EQ(Node("Receipt1").Parent(), &Node("Receipts"));
    EXPECT_EQ(Node("ProgramHeader (online)").Parent(), &Node("Programming"));
}

// FindMethod finds commands only: the empty name and the group captions give nullptr.
TEST_F(Catalogue, FindsCommandsButNotGroups) {
    EXPECT_NE(commands.FindMethod("SQReadFiscalMemoryRecords"), nullptr);
    EXPECT_EQ(commands.FindMethod(""), nullptr);
    EXPECT_EQ(commands.FindMethod("Basic"), nullptr);
    EXPECT_EQ(commands.FindMethod("ReadPrinterInfo"), nullptr);
}

}  // namespace
}  // namespace fpdemo
