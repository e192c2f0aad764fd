#include "demo/command_catalogue.h"

#include <gtest/gtest.h>

#include <map>

namespace fpdemo {
namespace {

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

    const TCommand& Node(const std::string& caption) const {
        for (std::size_t i = 0; i < commands.Count(); ++i) {
            if (commands[i].Caption() == caption) return commands[i];
        }
        throw std::runtime_error("no node " + caption);
    }
    std::size_t IndexOf(const TCommand& node) const {
        for (std::size_t i = 0; i < commands.Count(); ++i) {
            if (&commands[i] == &node) return i;
        }
        return commands.Count();
    }

    TCommands commands;
};

TEST_F(Catalogue, HoldsEveryGroupAndCommand) {
    std::map<std::string, int> perGroup;
    int groups = 0, items = 0;
    for (std::size_t i = 0; i < commands.Count(); ++i) {
        const TCommand& c = commands[i];
        if (c.Method().empty()) {
            ++groups;
        } else {
            ++items;
            ASSERT_NE(c.Parent(), nullptr) << c.Method();
            ++perGroup[c.Parent()->Caption()];
        }
    }
    EXPECT_EQ(groups, 19);
    EXPECT_EQ(items, 174);
    const std::map<std::string, int> expected = {
        {"Basic", 6},
        {"Programming", 18},
        {"Device informations", 18},
        {"ReadPrinterInfo", 17},
        {"Receipts", 29},
        {"Invoices", 7},
        {"Cash and cashier operations", 2},
        {"Database", 2},
        {"Non fiscal printouts", 8},
        {"Reports", 11},
        {"Graphics", 6},
        {"Animations", 8},
        {"Fiscal memory", 4},
        {"Protected memory", 6},
        {"Electronic copy", 5},
        {"Drawer", 4},
        {"Pharmacy", 3},
        {"Other", 7},
        {"Kosovo", 13},
    };
    EXPECT_EQ(perGroup, expected);
}

TEST_F(Catalogue, NestedGroupSitsInsideAndTheSecondEntryContinuesAfterIt) {
    const TCommand& info = Node("Device informations");
    const TCommand& nested = Node("ReadPrinterInfo");
    EXPECT_EQ(info.Parent(), nullptr);
    EXPECT_EQ(nested.Parent(), &info);
    EXPECT_EQ(Node("ReadPrinterInfo(ofpitPrnInfo)").Parent(), &nested);
    EXPECT_EQ(Node("ReadPrinterInfo(<All>)").Parent(), &nested);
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

TEST_F(Catalogue, FindsCommandsButNotGroups) {
    EXPECT_NE(commands.FindMethod("SQReadFiscalMemoryRecords"), nullptr);
    EXPECT_EQ(commands.FindMethod(""), nullptr);
    EXPECT_EQ(commands.FindMethod("Basic"), nullptr);
    EXPECT_EQ(commands.FindMethod("ReadPrinterInfo"), nullptr);
}

}  // namespace
}  // namespace fpdemo
