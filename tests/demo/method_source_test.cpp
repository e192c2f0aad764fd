#include "demo/method_source.h"

#include <gtest/gtest.h>

#include "demo/command_catalogue.h"

namespace fpdemo {
namespace {

const std::vector<std::string> kSource = {
    "unit Sample;",
    "procedure TForm.ShowInfo(AType: Integer);",
    "begin",
    "  Show(AType);",
    "end;",
    "procedure TForm.Direct;",
    "begin",
    "  ShowTestResult(FP.Beep, 'Beep', False);",
    "end;",
    "procedure TForm.Forwarding;",
    "begin",
    "  ShowInfo(4);",
    "end;",
    "procedure TForm.ForwardingNowhere;",
    "begin",
    "  Missing(1);",
    "end;",
    "procedure TForm.Statement;",
    "begin",
    "  FP.Timeout := (10000);",
    "end;",
    "procedure TForm.PlainCall;",
    "begin",
    "  Receipt1;",
    "end;",
    "procedure TForm.Longer;",
    "begin",
    "  if True then",
    "  begin",
    "    Beep;",
    "  end;",
    "end;",
    "procedure TForm.Unended;",
    "begin",
};

TEST(ExtractMethodSource, CopiesFromTheHeaderToTheFirstEnd) {
    struct Case {
        const char* method;
        std::size_t first;  // index of the first line shown
        std::size_t count;
    } cases[] = {
        {"Direct", 5, 4},
        // A single call of another routine shows that routine.
        {"Forwarding", 1, 4},
        // ... unless the source lacks it: then the handler itself.
        {"ForwardingNowhere", 13, 4},
        // A middle line that is not "Name(" stays where it is.
        {"Statement", 17, 4},
        {"PlainCall", 21, 4},
        {"Longer", 25, 7},
        {"Unended", 32, 2},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = ExtractMethodSource(kSource, "TForm", c.method);
        const std::vector<std::string> expected(
            kSource.begin() + static_cast<long>(c.first),
            kSource.begin() + static_cast<long>(c.first + c.count));
        EXPECT_EQ(lines, expected) << c.method;
    }
    EXPECT_TRUE(ExtractMethodSource(kSource, "TForm", "Nothing").empty());
    EXPECT_TRUE(ExtractMethodSource(kSource, "TOther", "Direct").empty());
    // "procedure TForm.ShowInfo;" is not the header of a routine with arguments.
    EXPECT_TRUE(ExtractMethodSource(kSource, "TForm", "ShowInfo").empty());
}

// The sample source next to the program shows every command of the tree.
TEST(SampleSource, HoldsEveryHandlerOfTheCatalogue) {
    const std::vector<std::string> source = LoadSourceFile(FPDEMO_SOURCE_FILE);
    ASSERT_FALSE(source.empty());
    TCommands commands;
    BuildCommandCatalogue(commands);
    for (std::size_t i = 0; i < commands.Count(); ++i) {
        const std::string& method = commands[i].Method();
        if (method.empty()) continue;
        const std::vector<std::string> lines = ExtractMethodSource(source, kFormClassName, method);
        ASSERT_FALSE(lines.empty()) << method;
        EXPECT_EQ(lines.back(), "end;") << method;
        for (const std::string& line : lines)
            EXPECT_EQ(line.find("(not implemented)"), std::string::npos) << method << ": " << line;
    }
    const auto info = ExtractMethodSource(source, kFormClassName, "ReadPrinterInfo_PrintoutInfo");
    EXPECT_EQ(info.front(),
              "procedure TAXOFiscalPrinterLibTest.ReadPrinterInfo(AInfoType: TOleEnum);");
    EXPECT_TRUE(LoadSourceFile("/nonexistent/file.pas").empty());
}

}  // namespace
}  // namespace fpdemo
