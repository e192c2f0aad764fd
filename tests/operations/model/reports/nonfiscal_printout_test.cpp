/*
 * Checks the non-fiscal printout model and its files. Row fills a PrintoutRow: column 0 holds the
 * line number, then come the arguments, then every attribute column, unticked unless listed.
 * LineAttributes and LineBody turn a row into its ";..." attribute suffix and its "$w" packet.
 * NonFiscalPackets puts start, line and end packets in order according to the flags of a
 * NonFiscalPrintout. The store, read, file and XML functions save a printout and read it back.
 */
#include "operations/model/reports/nonfiscal_printout.h"

#include <gtest/gtest.h>

#include <set>

#include "core/cp1250.h"
#include "core/errors.h"
#include "operations/model/reports/nonfiscal_files.h"
#include "tests/operations/model/transactions/options_engine.h"
#include "tests/support/temp_dir.h"

using namespace fp::ops;

namespace {

PrintoutRow Row(std::string number, std::vector<std::string> args,
                std::vector<PrintoutAttribute> ticked = {}) {
    PrintoutRow row;
    row[0] = std::move(number);
    for (std::size_t i = 0; i < args.size(); ++i) row[i + 1] = args[i];
    for (int c = kFirstAttributeColumn; c < kPrintoutColumns; ++c)
        row[static_cast<std::size_t>(c)] = kUntickedCell;
    // PrintoutAttribute values serve as column indices, so each ticked attribute is written
    // straight into its own column.
    for (PrintoutAttribute a : ticked) row[static_cast<std::size_t>(a)] = kTickedCell;
    return row;
}

struct AttributeCase {
    std::vector<PrintoutAttribute> ticked;
    std::string attributes;
};

TEST(NonFiscalPrintout, AttributesAreLeftOutWhileEverythingAfterIsEmpty) {
    const AttributeCase cases[] = {
        {{}, ""},
        {{Small}, ";0;0;2"},
        {{Font2}, ";0;0;1"},
        {{Small, Font2}, ";0;0;2"},
        {{Big}, ";1"},
        {{Centred}, ";0;0;0;1"},
        {{HeaderFont}, ";0;0;0;0;1"},
        {{Inverse}, ";0;1;0;0;8"},
        {{DoubleHeight, DoubleWidth, QuadHeight, QuadWidth}, ";0;0;0;0;54"},
        {{Big, Centred}, ";1;0;0;1"},
        {{Big, Inverse, Small, Centred, HeaderFont}, ";1;1;2;1;9"},
    };
    // Slots follow a fixed order, and the string ends after the last nonzero slot: Big alone gives
    // ";1", while Centred needs three zeros before its 1. Small and Font2 share a slot, where
    // Small's 2 wins. Inverse writes 1 in the second slot and 8 in the fifth, which HeaderFont's 1
    // raises to 9.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        EXPECT_EQ(LineAttributes(Row("1", {"a"}, c.ticked)), c.attributes);
    }
}

TEST(NonFiscalPrintout, LinesSendTheirArgumentsUpToTheLastFilled) {
    optest::OptionsEngine engine;
    // With markTexts set, texts come out in brackets, which shows each argument that is sent,
    // empty ones included.
    engine.markTexts = true;
    const BodyContext ctx(engine);
    EXPECT_EQ(LineBody(ctx, "7", Row("3", {"Jan"})), "7;3$w[Jan]\r");
    // The empty middle argument is still sent because a later one is filled. The attributes sit
    // between the line number and "$w".
    EXPECT_EQ(LineBody(ctx, "7", Row("3", {"a", "", "c"}, {Small})), "7;3;0;0;2$w[a]\r[]\r[c]\r");
    EXPECT_EQ(LineBody(ctx, "7", Row("4", {})), "7;4$w");
    // A row whose number is empty or only spaces produces no packet.
    EXPECT_EQ(LineBody(ctx, "7", Row("", {"x"})), "");
    EXPECT_EQ(LineBody(ctx, "7", Row("  ", {"x"})), "");
}

TEST(NonFiscalPrintout, StartLinesAndEnd) {
    optest::OptionsEngine engine;
    const BodyContext ctx(engine);
    NonFiscalPrintout v;
    v.printoutId = "4";
    v.headerId = "1";
    v.lines[0] = Row("1", {"Kasjer"});
    v.lines[5] = Row("2", {"10,00"});
    // The start packet is "0;printoutId;headerId$w". Each filled row becomes
    // "printoutId;lineNumber$w" with its text, and the empty rows between them are skipped. The
    // end packet here carries two zero fields.
    EXPECT_EQ(NonFiscalPackets(ctx, v),
              (std::vector<std::string>{"0;4;1$w", "4;1$wKasjer\r", "4;2$w10,00\r", "1;4;0;0$w"}));

    v.margin = v.noStripes = true;
    v.systemNumber = "S1";
    v.additional = {"a", "", "c"};
    v.sendLines = false;
    // Margin and noStripes turn the start packet's extra field into 9. The end body holds the
    // system number followed by the additional lines.
    EXPECT_EQ(NonFiscalPackets(ctx, v),
              (std::vector<std::string>{"0;4;1;9$w", "1;4;1;3$wS1\ra\r\rc\r"}));
    v.additional = {"", "b", ""};
    v.systemNumber.clear();
    v.sendStart = false;
    // Clearing the system number turns the end's third field from 1 to 0. The last field counts
    // additional lines up to the last filled one: 3 for {"a","","c"} and 2 for {"","b",""}. Empty
    // lines before it stay as bare CRs.
    EXPECT_EQ(NonFiscalPackets(ctx, v), (std::vector<std::string>{"1;4;0;2$w\rb\r"}));

    // An independent end goes alone, whatever else is ticked.
    v.sendStart = v.sendLines = true;
    v.independentEnd = true;
    // 255 takes the place of printoutId in this lone end packet.
    EXPECT_EQ(NonFiscalPackets(ctx, v), (std::vector<std::string>{"1;255;0;2$w\rb\r"}));
    v.sendEnd = false;
    // With independentEnd set, clearing sendEnd leaves no packets at all, though sendStart and
    // sendLines are still on.
    EXPECT_TRUE(NonFiscalPackets(ctx, v).empty());
}

TEST(NonFiscalPrintout, TemplateList) {
    const auto templates = NonFiscalTemplates();
    std::set<int> ids;
    for (const auto& entry : templates) ids.insert(entry.id);
    // Template IDs are unique, and the list runs from 2 to 200.
    EXPECT_EQ(ids.size(), templates.size());
    EXPECT_EQ(templates.front().id, 2);
    EXPECT_EQ(templates.back().id, 200);
    EXPECT_EQ(templates[2].headers.size(), 2u);  // "Raport kasjera." X and Z
}

// Fills indices and ids, a CP1250 argument with an empty one between filled ones, ticked
// attributes, a row at the last index 253, a system number with a slash, and a trailing empty
// additional line, to exercise round trips.
NonFiscalPrintout Sample() {
    NonFiscalPrintout v;
    v.printoutIndex = 2;
    v.headerIndex = 1;
    v.printoutId = "4";
    v.headerId = "1";
    v.copyOnly = true;
    v.sendLines = false;
    v.lines[0] = Row("1", {fp::Utf8ToCp1250("Łódź"), "", "x"}, {Big, Small});
    v.lines[253] = Row("9", {"ostatnia"});
    v.systemNumber = "S/1";
    v.additional = {"a", "b", ""};
    return v;
}

TEST(NonFiscalFiles, DefinitionStoresAndReadsBack) {
    fp::IniFile file;
    StoreNonFiscalPrintout(file, Sample());
    EXPECT_EQ(file.ReadString("NonFiscalReportLineArgumentsSG", "Cells_00_01", ""), "1");
    EXPECT_EQ(file.ReadString("NonFiscalReportLineArgumentsSG", "Cells_11_01", ""), kTickedCell);
    EXPECT_EQ(file.ReadString("NonFiscalReportLineArgumentsSG", "Cells_01_FE", ""), "ostatnia");
    EXPECT_FALSE(file.ValueExists("NonFiscalReportLineArgumentsSG", "Cells_02_01"));
    EXPECT_EQ(file.ReadString("SaveToCopyOnlyFlag", "Checked", ""), "1");
    EXPECT_EQ(file.ReadString("NonFiscalReportTypeCB", "ItemIndex", ""), "2");
    EXPECT_EQ(file.ReadString("NonFiscalReportAdditionalLine2ED", "Text", ""), "b");

    fp::IniFile reread;
    reread.Parse(file.Text());
    // The second argument supplies the values for anything the file lacks.
    const NonFiscalPrintout back = ReadNonFiscalPrintout(reread, NonFiscalPrintout{});
    const NonFiscalPrintout sample = Sample();
    EXPECT_EQ(back.lines, sample.lines);
    EXPECT_EQ(back.printoutId, "4");
    EXPECT_EQ(back.headerIndex, 1);
    EXPECT_TRUE(back.copyOnly);
    EXPECT_FALSE(back.sendLines);
    EXPECT_EQ(back.systemNumber, "S/1");
    EXPECT_EQ(back.additional, sample.additional);
}

TEST(NonFiscalFiles, ForeignKeysAndMissingSectionsAreHarmless) {
    fp::IniFile file;
    file.Parse(
        "[NonFiscalReportLineArgumentsSG]\r\nCells_00_00=Numer linii\r\nCells_12_01=x\r\n"
        "Cells_01_FF=x\r\nCells_1_1=x\r\ncells_01_0a=mała\r\n"
        "[NonFiscalReportTypeCB]\r\nItemIndex=-4\r\n");
    NonFiscalPrintout defaults;
    defaults.printoutIndex = 3;
    const NonFiscalPrintout v = ReadNonFiscalPrintout(file, defaults);
    EXPECT_EQ(v.printoutIndex, 3);
    EXPECT_EQ(v.lines[9][1], "mała");
    for (std::size_t r = 0; r < v.lines.size(); ++r) {
        if (r == 9) continue;
        EXPECT_EQ(v.lines[r], PrintoutRow{}) << r;
    }
}

TEST(NonFiscalFiles, FilesOnDiskAndTheirFaults) {
    fptest::TempDir dir;
    const std::string path = dir.Path() + "/wydruk.dwn";
    SaveNonFiscalPrintoutFile(path, Sample());
    EXPECT_EQ(LoadNonFiscalPrintoutFile(path, NonFiscalPrintout{}).lines, Sample().lines);
    // A missing file throws fp::Error. So does an XML path under a regular file, which cannot be
    // created.
    EXPECT_THROW(LoadNonFiscalPrintoutFile(dir.Path() + "/brak.dwn", {}), fp::Error);
    EXPECT_THROW(SaveNonFiscalPrintoutXml(path + "/x.xml", Sample()), fp::Error);
}

TEST(NonFiscalFiles, XmlExport) {
    NonFiscalPrintout v = Sample();
    v.lines[1] = Row("-1", {"pominięta"});
    v.lines[2] = Row("x", {"pominięta"});
    v.lines[3] = Row("2", {" ", "b"}, {Centred});
    // Rows numbered -1 or "x" are left out, and so are empty or blank arguments. The CP1250 name
    // comes out as UTF-8, and the empty third additional line becomes a self-closing element.
    EXPECT_EQ(NonFiscalPrintoutXml(v),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Printout ID=\"4\" HeaderID=\"1\">\n"
              "  <SystemNo value=\"S/1\" />\n"
              "  <LINE no=\"1\">\n"
              "    <param>Łódź</param>\n"
              "    <param>x</param>\n"
              "    <param>ţ</param>\n"
              "    <param>ţ</param>\n"
              "  </LINE>\n"
              "  <LINE no=\"2\">\n"
              "    <param>b</param>\n"
              "    <param>ţ</param>\n"
              "  </LINE>\n"
              "  <LINE no=\"9\">\n"
              "    <param>ostatnia</param>\n"
              "  </LINE>\n"
              "  <AdditionLines no=\"1\">a</AdditionLines>\n"
              "  <AdditionLines no=\"2\">b</AdditionLines>\n"
              "  <AdditionLines no=\"3\" />\n"
              "</Printout>\n");
}

}  // namespace
