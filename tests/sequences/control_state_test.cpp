/*
 * Tests how a ControlState converts to and from a stored SequenceControl. DescribeControl writes a
 * name, a definition in the "object Name: Class ... end" description form and a state of "Property
 * = value" lines. ReadControlState reads these back, keeps only the values it knows, and copes
 * with cut texts, garbage, deep nesting and grid counts that the state does not fill. The file
 * also covers description quoting, RenamedControl lookups and StoredForm, which removes a
 * password's text.
 */
#include "sequences/model/control_state.h"

#include <gtest/gtest.h>

namespace {

using fp::ControlKind;
using fp::ControlState;
using fp::SequenceControl;

// Each case must survive a round trip: text with quotes, CRLF and non-ASCII letters; an empty
// text, which is set rather than absent; a check state; a group index; a spin value; a drop-down;
// and a grid whose cell holds text shaped like a state line, which must stay a cell value.
TEST(ControlState, CapturedValuesComeBack) {
    const ControlState cases[] = {
        {.name = "NameED", .className = "QLineEdit", .text = std::string("Zażółć 'x' \r\nb")},
        {.name = "EmptyED", .className = "QLineEdit", .text = std::string()},
        {.name = "CutCB", .className = "QCheckBox", .checked = true},
        {.name = "KindRG", .className = "QButtonGroup", .index = 3},
        {.name = "CountSE", .className = "QSpinBox", .value = std::string("-12")},
        {.name = "RateCO",
         .className = "QComboBox",
         .kind = ControlKind::DropDown,
         .text = std::string("A"),
         .index = 1,
         .style = 2},
        {.name = "LinesSG",
         .className = "QTableWidget",
         .kind = ControlKind::Grid,
         .grid = fp::GridState{2, 3, {{"a", "b", ""}, {"", "Cells[0, 1] = z", "c"}}}},
    };
    for (const ControlState& c : cases) {
        SequenceControl stored = fp::DescribeControl(c);
        EXPECT_EQ(stored.name, c.name);
        // Streaming the stored texts shows what was written whenever the read-back differs.
        EXPECT_EQ(fp::ReadControlState(stored), c) << stored.definition << stored.state;
    }
}

TEST(ControlState, WritesTheDescriptionAndStateLayout) {
    ControlState combo{.name = "RateCO",
                       .className = "TComboBox",
                       .kind = ControlKind::DropDown,
                       .text = std::string("A"),
                       .index = 1,
                       .style = 2};
    SequenceControl stored = fp::DescribeControl(combo);
    // Text goes into the definition as a quoted property, while ItemIndex and Style go into the
    // state, each line ended by CRLF.
    EXPECT_EQ(stored.definition, "object RateCO: TComboBox\r\n  Text = 'A'\r\nend\r\n");
    EXPECT_EQ(stored.state, "ItemIndex = 1\r\nStyle = 2\r\n");

    ControlState grid{.name = "G",
                      .className = "TStringGrid",
                      .kind = ControlKind::Grid,
                      .grid = fp::GridState{2, 2, {{"a", "b"}, {"c"}}}};
    // Cells are written as Cells[column, row] for every column and row the counts give, with an
    // empty value where the vector has no entry, as for [1, 1] here.
    EXPECT_EQ(fp::DescribeControl(grid).state,
              "ColCount = 2\r\nRowCount = 2\r\nCells[0, 0] = a\r\nCells[0, 1] = b\r\n"
              "Cells[1, 0] = c\r\nCells[1, 1] = \r\n");
}

TEST(ControlState, QuotesLikeTheDescriptionForm) {
    // The empty string becomes two quotes and an apostrophe is doubled. Control characters become
    // #code pieces outside the quotes, so a text of one control character has no quotes at all.
    EXPECT_EQ(fp::QuoteDescriptionString(""), "''");
    EXPECT_EQ(fp::QuoteDescriptionString("it's"), "'it''s'");
    EXPECT_EQ(fp::QuoteDescriptionString("a\r\nb"), "'a'#13#10'b'");
    EXPECT_EQ(fp::QuoteDescriptionString("\t"), "#9");
}

// Descriptions as the original program wrote them carry every stored property; only the
// values are taken.
TEST(ControlState, ReadsFullToolkitDescriptions) {
    struct Case {
        const char* what;
        SequenceControl control;
        ControlState expected;
    };
    // Layout and style properties are passed over. A #code after a quoted part appends that
    // character, and '+' at the end of a line joins the next quoted part. A code above 255 is
    // converted to a single byte, as the expected text shows.
    const Case cases[] = {
        {"edit with layout properties",
         {"NipED",
          "object NipED: TEdit\r\n  Left = 8\r\n  Top = 24\r\n  Width = 121\r\n"
          "  Font.Style = [fsBold]\r\n  TabOrder = 0\r\n  Text = '527'#39'0'\r\nend\r\n",
          ""},
         {.name = "NipED", .className = "TEdit", .text = std::string("527'0")}},
        {"long text continued over lines, wide code",
         {"M", "object M: TEdit\r\n  Text = \r\n    'abc' +\r\n    'def'#322\r\nend\r\n", ""},
         {.name = "M", .className = "TEdit", .text = std::string("abcdef\xb3")}},
        {"memo lines and nested collections passed over",
         {"MsgMM",
          "object MsgMM: TMemo\r\n  Columns = <\r\n    item\r\n      Caption = '>'\r\n"
          "    end>\r\n  Lines.Strings = (\r\n    'one'\r\n    'two')\r\n"
          "  Picture.Data = {\r\n    0A0B}\r\n  object Inner: TLabel\r\n    Caption = 'x'\r\n"
          "  end\r\n  Checked = False\r\nend\r\n",
          ""},
         {.name = "MsgMM",
          .className = "TMemo",
          .text = std::string("one\r\ntwo"),
          .checked = false}},
        {"radio group index, spin value, password char",
         {"P",
          "inherited P: TRadioGroup [0]\r\n  ItemIndex = 2\r\n  Value = 15\r\n"
          "  PasswordChar = '*'\r\nend\r\n",
          ""},
         {.name = "P",
          .className = "TRadioGroup",
          .index = 2,
          .value = std::string("15"),
          .secret = true}},
        {"drop-down state in other case",
         {"C", "object C: TComboBox\r\nend\r\n", "itemindex = 4\r\nSTYLE = 1\r\n"},
         {.name = "C",
          .className = "TComboBox",
          .kind = ControlKind::DropDown,
          .index = 4,
          .style = 1}},
        {"garbage stops the reading, keeping what came before",
         {"E", "object E: TEdit\r\n  Checked = True\r\n  Text = 'unterminated\r\n", ""},
         {.name = "E", .className = "TEdit", .checked = true}},
        {"not a description at all", {"X", "\x01\x02 = ((((", ""}, {.name = "X"}},
    };
    // Streaming c.what names the case when the read-back differs.
    for (const Case& c : cases) EXPECT_EQ(fp::ReadControlState(c.control), c.expected) << c.what;
}

// Every prefix of the full description must read without a crash, paired with a state cut off in
// the middle of a cell line. The nested cases feed 100000 object headers or 100000 open brackets,
// and the class of the first header must still come back.
TEST(ControlState, AnyCutOfADescriptionReadsWithoutHarm) {
    const std::string full =
        "object MsgMM: TMemo\r\n  Items = <\r\n    item\r\n      Caption = '>'\r\n    end>\r\n"
        "  Lines.Strings = (\r\n    'one'#13\r\n    'two' +\r\n    'x')\r\n  Data = {0A}\r\n"
        "  object Inner: TLabel\r\n  end\r\n  Text = 'a'#$41\r\nend\r\n";
    // "#$" takes a hexadecimal code, and a code directly after a quoted part joins it, giving
    // "aA".
    EXPECT_EQ(fp::ReadControlState({"M", full, ""}).text, "aA");
    for (std::size_t size = 0; size < full.size(); ++size)
        fp::ReadControlState({"M", full.substr(0, size), "ColCount = 2\r\nRowCount = 1\r\nCe"});
    std::string nestedObjects;
    for (int i = 0; i < 100000; ++i) nestedObjects += "object A: B\r\n";
    EXPECT_EQ(fp::ReadControlState({"D", nestedObjects, ""}).className, "B");
    std::string nestedLists = "object A: B\r\n  P = " + std::string(100000, '(');
    EXPECT_EQ(fp::ReadControlState({"D", nestedLists, ""}).className, "B");
}

// Counts of 100000 by 100000 with no cell lines are not believed, so the grid stays empty while
// the TStringGrid class still gives the Grid kind. When the counts are small, missing cells are
// filled with "", so one column of two rows with only [0, 1] set gives {{"", "x"}}.
TEST(ControlState, GridCountsBeyondTheStateAreNotBelieved) {
    SequenceControl huge{"G", "object G: TStringGrid\r\nend\r\n",
                         "ColCount = 100000\r\nRowCount = 100000\r\n"};
    ControlState read = fp::ReadControlState(huge);
    EXPECT_EQ(read.kind, ControlKind::Grid);
    EXPECT_FALSE(read.grid.has_value());

    SequenceControl partial{"G", "", "ColCount = 1\r\nRowCount = 2\r\nCells[0, 1] = x\r\n"};
    read = fp::ReadControlState(partial);
    ASSERT_TRUE(read.grid.has_value());
    EXPECT_EQ(read.grid->cells, (std::vector<std::vector<std::string>>{{"", "x"}}));
}

// An old name maps to its current one only for the number 8. The same name with 9, or a name with
// no mapping, gives an empty string.
TEST(ControlState, OlderNamesOnTheReceiptLinesPage) {
    EXPECT_EQ(fp::RenamedControl("TrsLnLinesSG", 8), "Lines");
    EXPECT_EQ(fp::RenamedControl("TrsLnClearLinesAfterSendCB", 8), "ClearLinesAfterSend");
    EXPECT_EQ(fp::RenamedControl("TrsLnLinesSG", 9), "");
    EXPECT_EQ(fp::RenamedControl("OtherED", 8), "");
}

// A control without a PasswordChar comes back unchanged. With one, the Text value is removed from
// the definition, while ReadControlState still reports the control as secret.
TEST(ControlState, StoredFormDropsOnlyAPasswordsText) {
    SequenceControl plain = fp::DescribeControl(
        {.name = "A", .className = "QLineEdit", .text = std::string("visible")});
    EXPECT_EQ(fp::StoredForm(plain), plain);

    SequenceControl secret{
        "P", "object P: TEdit\r\n  PasswordChar = '*'\r\n  Text = '99'\r\nend\r\n", ""};
    SequenceControl stored = fp::StoredForm(secret);
    EXPECT_EQ(stored.definition.find("99"), std::string::npos);
    EXPECT_TRUE(fp::ReadControlState(stored).secret);
}

}  // namespace
