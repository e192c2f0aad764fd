/*
 * Converts between a control's stored form, a description text plus a state text, and the
 * ControlState values a page restores. DescribeControl writes both texts. ReadControlState reads
 * them back: the description through DescriptionReader, the state through key searches
 * (StateValue, StateNumber, ReadGrid). StoredForm sends a control through both directions to drop
 * a password edit's text before saving. RenamedControl maps older names on page 8.
 */
#include "sequences/model/control_state.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "core/cp1250.h"
#include "core/ini_file.h"
#include "core/text_utils.h"
#include "core/whole_number.h"

namespace fp {

namespace {

constexpr std::string_view kCrLf = "\r\n";
// Bounds the recursion of Properties and Value; at this depth reading stops instead of going
// deeper.
constexpr int kMaxNesting = 16;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// '.', '+', '-' and '$' count as word characters, so Lines.Strings, -5 or $FF each read as one
// word.
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-' ||
           c == '+' || c == '$';
}

// Code points above the byte range come from descriptions of wide strings.
std::string CodePointToCp1250(unsigned long code) {
    // Code points below 0x100 are kept as the same single byte, without conversion.
    if (code < 0x100) return std::string(1, static_cast<char>(code));
    std::string utf8;
    // Builds the two- or three-byte UTF-8 form; String rejects codes above 0xFFFF, so three bytes
    // suffice. For example, 0x0105 gives 0xC4 0x85.
    if (code < 0x800) {
        utf8 += static_cast<char>(0xC0 | (code >> 6));
    } else {
        utf8 += static_cast<char>(0xE0 | ((code >> 12) & 0x0F));
        utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (code & 0x3F));
    // Characters that Windows-1250 lacks become "?".
    return Utf8ToCp1250(utf8);
}

// Reads the component description form. It never fails: at anything it does not expect it
// stops, keeping what it has read so far.
class DescriptionReader {
public:
    explicit DescriptionReader(std::string_view text) : text_(text) {}

    // The header must be "object", "inherited" or "inline", then NAME: CLASS, with the colon on
    // the same line; otherwise nothing is read.
    void Read(ControlState& out) {
        std::string word = Word();
        if (!IsObjectWord(word)) return;
        SkipBlanks();
        std::size_t colon = text_.find(':', at_);
        std::size_t eol = text_.find('\n', at_);
        if (colon == std::string_view::npos || colon > eol) return;
        // ReadControlState later replaces this name with the control's stored name.
        out.name = std::string(Trim(text_.substr(at_, colon - at_), kBlanksAndBreaks));
        at_ = colon + 1;
        SkipBlanks();
        std::size_t end = at_;
        while (end < text_.size() && IsWordChar(text_[end])) ++end;
        out.className = std::string(text_.substr(at_, end - at_));
        at_ = end;
        SkipInlineOrder();
        // Depth 0 with a real output, so only top-level properties land in `out`.
        Properties(&out, 0);
    }

private:
    static bool IsObjectWord(std::string_view word) {
        return SameIniName(word, "object") || SameIniName(word, "inherited") ||
               SameIniName(word, "inline");
    }

    void SkipBlanks() {
        while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    }

    // Blanks, line breaks included, are skipped first and stay skipped even when the character
    // does not match.
    bool Next(char c) {
        SkipBlanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    std::string Word() {
        SkipBlanks();
        std::size_t start = at_;
        while (at_ < text_.size() && IsWordChar(text_[at_])) ++at_;
        return std::string(text_.substr(start, at_ - start));
    }

    // "object Name: TClass [2]": the creation order of inherited forms.
    void SkipInlineOrder() {
        // An unclosed bracket consumes the rest of the text, so no properties are read.
        if (!Next('[')) return;
        std::size_t close = text_.find(']', at_);
        at_ = close == std::string_view::npos ? text_.size() : close + 1;
    }

    // Property lines up to the block's "end"; nested objects are read into nothing.
    void Properties(ControlState* out, int depth) {
        while (at_ < text_.size()) {
            // Used below to stop a pass that consumed nothing from looping forever.
            std::size_t before = at_;
            std::string name = Word();
            // A line starting with a non-word character, such as a stray quote, ends the block.
            if (name.empty()) return;
            if (SameIniName(name, "end")) return;
            if (IsObjectWord(name)) {
                if (depth >= kMaxNesting) return;
                // The rest of the nested header line is skipped, and its properties are read with
                // no output. A nested control's Text, for example, is parsed only to reach its
                // "end" and never overwrites the outer one.
                std::size_t eol = text_.find('\n', at_);
                at_ = eol == std::string_view::npos ? text_.size() : eol + 1;
                Properties(nullptr, depth + 1);
                continue;
            }
            // A name without '=' ends the reading; what was taken so far stays.
            if (!Next('=')) return;
            std::optional<std::string> value = Value(depth);
            if (!value || at_ == before) return;
            // Names Take does not know are parsed and dropped.
            if (out) Take(*out, name, *value);
        }
    }

    void Take(ControlState& out, std::string_view name, const std::string& value) {
        // A single Text and a memo's Lines.Strings list (joined by CR LF in Value) both fill text;
        // the later one wins.
        if (SameIniName(name, "Text") || SameIniName(name, "Lines.Strings")) {
            out.text = value;
        } else if (SameIniName(name, "Checked")) {
            // Any value other than True (any case) gives false, so checked is set whenever Checked
            // appears.
            out.checked = SameIniName(value, "True");
        } else if (SameIniName(name, "ItemIndex")) {
            // A value that is not a number leaves index empty.
            out.index = ParseWholeNumber<int>(value);
        } else if (SameIniName(name, "Value") || SameIniName(name, "Position")) {
            out.value = value;
        } else if (SameIniName(name, "PasswordChar")) {
            // PasswordChar '' reads as an empty string and #0 as one NUL byte; both mean no
            // password, and any other character marks the control secret.
            out.secret = !value.empty() && value != std::string(1, '\0');
        }
    }

    // A string made of quoted runs and #N codes, possibly continued with "+" over lines.
    std::optional<std::string> String() {
        // Runs join into one string; for example, 'It''s'#13#10'x' gives It's, CR, LF, x.
        std::string out;
        for (;;) {
            if (at_ < text_.size() && text_[at_] == '\'') {
                ++at_;
                for (;;) {
                    std::size_t quote = text_.find('\'', at_);
                    // An unclosed quote fails the whole value.
                    if (quote == std::string_view::npos) return std::nullopt;
                    out.append(text_.substr(at_, quote - at_));
                    at_ = quote + 1;
                    if (at_ < text_.size() && text_[at_] == '\'') {
                        out += '\'';
                        ++at_;
                    } else {
                        break;
                    }
                }
            } else if (at_ < text_.size() && text_[at_] == '#') {
                ++at_;
                std::string_view rest = text_.substr(at_);
                // No sign is allowed; "#$" switches to hex, so #$0D equals #13.
                WholeNumberRules rules{.sign = WholeNumberRules::Sign::None};
                if (!rest.empty() && rest.front() == '$') {
                    rest.remove_prefix(1);
                    rules.base = 16;
                }
                std::optional<unsigned long> code = TakeWholeNumber<unsigned long>(rest, rules);
                // Codes above 0xFFFF fail the value, which keeps CodePointToCp1250 within its
                // three-byte form.
                if (!code || *code > 0xFFFF) return std::nullopt;
                // TakeWholeNumber advances `rest` past the digits, so its pointer gives the new
                // read position.
                at_ = static_cast<std::size_t>(rest.data() - text_.data());
                out += CodePointToCp1250(*code);
            } else {
                return out;
            }
            // After a run, "+" followed by another run continues the string across blanks and
            // lines. If no run follows the "+", the position returns to just after the run. Runs
            // that touch with no "+" between them also join.
            std::size_t mark = at_;
            if (Next('+')) {
                SkipBlanks();
                if (at_ < text_.size() && (text_[at_] == '\'' || text_[at_] == '#')) continue;
            }
            at_ = mark;
            if (at_ < text_.size() && (text_[at_] == '\'' || text_[at_] == '#')) continue;
            return out;
        }
    }

    // Skips to the closing bracket, passing over strings.
    bool SkipTo(char open, char close) {
        // Counts nested brackets of the kind being skipped and jumps over quoted strings, so
        // brackets inside quotes do not count. It returns false if the text ends first or a quote
        // is unclosed.
        int level = 1;
        while (at_ < text_.size()) {
            char c = text_[at_];
            if (c == '\'') {
                std::size_t quote = text_.find('\'', at_ + 1);
                if (quote == std::string_view::npos) return false;
                at_ = quote + 1;
                continue;
            }
            ++at_;
            if (c == open) ++level;
            if (c == close && --level == 0) return true;
        }
        return false;
    }

    std::optional<std::string> Value(int depth) {
        SkipBlanks();
        if (at_ >= text_.size()) return std::nullopt;
        char c = text_[at_];
        // Quoted runs and #N codes go to String; the other forms are lists, bracketed blocks and
        // bare words.
        if (c == '\'' || c == '#') return String();
        if (c == '(') {
            ++at_;
            std::string joined;
            bool first = true;
            // List items are joined with CR LF, so ('a' 'b') gives "a", CR LF, "b". An unclosed
            // list fails once Value reaches the end of the text.
            while (!Next(')')) {
                if (depth >= kMaxNesting) return std::nullopt;
                std::optional<std::string> item = Value(depth + 1);
                if (!item) return std::nullopt;
                if (!first) joined += kCrLf;
                joined += *item;
                first = false;
            }
            return joined;
        }
        if (c == '[' || c == '{' || c == '<') {
            ++at_;
            // A block in [ ], { } or < > is skipped whole and its value is empty.
            if (!SkipTo(c, c == '[' ? ']' : c == '{' ? '}' : '>')) return std::nullopt;
            return std::string();
        }
        // Bare words cover numbers, True and False and identifiers, returned as written; any other
        // character fails the value.
        std::string word = Word();
        if (word.empty()) return std::nullopt;
        return word;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// Keys of a state text: searched without regard to case, value up to the next CR LF.
std::optional<std::string> StateValue(std::string_view state, std::string_view key) {
    // The key is matched at any offset, not only at a line start, and the first match wins. The
    // last line may lack CR LF.
    if (key.size() > state.size()) return std::nullopt;
    for (std::size_t i = 0; i + key.size() <= state.size(); ++i) {
        if (!SameIniName(state.substr(i, key.size()), key)) continue;
        std::size_t start = i + key.size();
        std::size_t end = state.find(kCrLf, start);
        if (end == std::string_view::npos) end = state.size();
        return std::string(state.substr(start, end - start));
    }
    return std::nullopt;
}

int StateNumber(std::string_view state, std::string_view key, int fallback) {
    std::optional<std::string> text = StateValue(state, key);
    if (!text) return fallback;
    // A missing or non-numeric value, blanks trimmed, gives the fallback.
    return ParseWholeNumber<int>(*text, {.trimBlanks = true}).value_or(fallback);
}

std::optional<GridState> ReadGrid(std::string_view state) {
    GridState grid;
    // Negative counts become 0. The shortest cell line, "Cells[0, 0] = ", is 14 bytes. A 3 by 2
    // grid therefore needs at least 84 bytes, and the product is taken in long long so large
    // counts do not overflow.
    grid.columns = std::max(0, StateNumber(state, "ColCount = ", 0));
    grid.rows = std::max(0, StateNumber(state, "RowCount = ", 0));
    // Every cell has its own line of at least 14 bytes; counts beyond that are damage.
    if (static_cast<long long>(grid.columns) * grid.rows * 14 >
        static_cast<long long>(state.size()))
        return std::nullopt;
    // Keyed by (column, row); try_emplace keeps the first line when a cell repeats.
    std::map<std::pair<int, int>, std::string> cells;
    std::size_t at = 0;
    while (at < state.size()) {
        std::size_t end = state.find(kCrLf, at);
        if (end == std::string_view::npos) end = state.size();
        std::string_view line = state.substr(at, end - at);
        // On the last line this steps past the end, which ends the loop.
        at = end + kCrLf.size();
        // Count lines, Ticks and any other non-cell lines are skipped; "Cells[" is matched in any
        // case.
        if (line.size() < 6 || !SameIniName(line.substr(0, 6), "Cells[")) continue;
        line.remove_prefix(6);
        std::optional<int> column = TakeWholeNumber<int>(line);
        if (!column || !line.starts_with(", ")) continue;
        line.remove_prefix(2);
        std::optional<int> row = TakeWholeNumber<int>(line);
        if (!row || !line.starts_with("] = ")) continue;
        line.remove_prefix(4);
        // The rest of the line, leading blanks included, is the cell's text.
        cells.try_emplace({*column, *row}, std::string(line));
    }
    grid.cells.assign(static_cast<std::size_t>(grid.columns),
                      std::vector<std::string>(static_cast<std::size_t>(grid.rows)));
    for (auto& [where, text] : cells) {
        auto [column, row] = where;
        // Cells outside the declared counts are dropped, and cells with no line stay empty.
        if (column >= 0 && column < grid.columns && row >= 0 && row < grid.rows)
            grid.cells[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = text;
    }
    return grid;
}

}  // namespace

// Bytes from 0x20 up, 0x80 and above included, stay inside quotes, and a quote is doubled; lower
// bytes become #N. For example, a'b followed by CR gives 'a''b'#13, and empty text gives '', which
// String reads back as empty.
std::string QuoteDescriptionString(std::string_view text) {
    if (text.empty()) return "''";
    std::string out;
    bool quoted = false;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x20) {
            if (!quoted) out += '\'';
            quoted = true;
            out += c;
            if (c == '\'') out += '\'';
        } else {
            if (quoted) out += '\'';
            quoted = false;
            out += '#';
            out += std::to_string(static_cast<unsigned char>(c));
        }
    }
    if (quoted) out += '\'';
    return out;
}

SequenceControl DescribeControl(const ControlState& state) {
    SequenceControl out;
    out.name = state.name;
    std::string& d = out.definition;
    d = "object " + state.name + ": " + state.className + "\r\n";
    // Only properties that hold a value are written, each in a form DescriptionReader reads back.
    if (state.text) d += "  Text = " + QuoteDescriptionString(*state.text) + "\r\n";
    if (state.checked)
        d += std::string("  Checked = ") + (*state.checked ? "True" : "False") + "\r\n";
    // A drop-down keeps its index in the state text, not in the description.
    if (state.index && state.kind != ControlKind::DropDown)
        d += "  ItemIndex = " + std::to_string(*state.index) + "\r\n";
    // Written bare, as the stored text, matching how Value reads a bare word.
    if (state.value) d += "  Value = " + *state.value + "\r\n";
    // Only a marker is written, since ReadControlState only checks that the character is not empty
    // or NUL.
    if (state.secret) d += "  PasswordChar = '*'\r\n";
    d += "end\r\n";

    if (state.kind == ControlKind::DropDown) {
        // A drop-down with no index writes -1, which ReadControlState reads back as the index.
        out.state = "ItemIndex = " + std::to_string(state.index.value_or(-1)) + "\r\n" +
                    "Style = " + std::to_string(state.style) + "\r\n";
    } else if (state.kind == ControlKind::Grid && state.grid) {
        const GridState& grid = *state.grid;
        out.state = "ColCount = " + std::to_string(grid.columns) + "\r\n" +
                    "RowCount = " + std::to_string(grid.rows) + "\r\n";
        for (int c = 0; c < grid.columns; ++c) {
            for (int r = 0; r < grid.rows; ++r) {
                std::string_view cell;
                auto column = static_cast<std::size_t>(c);
                auto row = static_cast<std::size_t>(r);
                // Cells missing from the vectors are written empty, so every pair within the
                // counts gets a line and ReadGrid's 14-bytes-per-cell check holds.
                if (column < grid.cells.size() && row < grid.cells[column].size())
                    cell = grid.cells[column][row];
                out.state += "Cells[" + std::to_string(c) + ", " + std::to_string(r) + "] = ";
                out.state += cell;
                out.state += kCrLf;
            }
        }
    }
    if (state.ticks) out.state += "Ticks = " + *state.ticks + "\r\n";
    return out;
}

ControlState ReadControlState(const SequenceControl& control) {
    ControlState out;
    // Never throws; properties it cannot read stay empty.
    DescriptionReader(control.definition).Read(out);
    out.name = control.name;
    const std::string_view state = control.state;
    // The kind follows the state keys: ColCount means a grid, ItemIndex or Style a drop-down,
    // anything else plain. A grid that fails ReadGrid's size check keeps kind Grid with no grid.
    if (StateValue(state, "ColCount = ")) {
        out.kind = ControlKind::Grid;
        out.grid = ReadGrid(state);
    } else if (StateValue(state, "ItemIndex = ") || StateValue(state, "Style = ")) {
        out.kind = ControlKind::DropDown;
        // A missing index gives -1, matching what DescribeControl writes when there is none.
        out.index = StateNumber(state, "ItemIndex = ", -1);
        out.style = StateNumber(state, "Style = ", 0);
    }
    if (std::optional<std::string> ticks = StateValue(state, "Ticks = ")) {
        // Anything but '0' and '1', stray blanks included, is dropped.
        std::erase_if(*ticks, [](char c) { return c != '0' && c != '1'; });
        out.ticks = std::move(*ticks);
    }
    return out;
}

std::string RenamedControl(std::string_view name, int page) {
    static constexpr std::pair<std::string_view, std::string_view> kPage8[] = {
        {"TrsLnProtocolCO", "Protocol"},
        {"TrsLnCurrLineED", "LineNumber"},
        {"TrsLnLinesSG", "Lines"},
        {"TrsLnClearLinesAfterSendCB", "ClearLinesAfterSend"},
    };
    // Only page 8 has renames; names match exactly, case included, and the new name is returned.
    if (page != 8) return {};
    for (const auto& [from, to] : kPage8) {
        if (name == from) return std::string(to);
    }
    return {};
}

SequenceControl StoredForm(const SequenceControl& control) {
    ControlState state = ReadControlState(control);
    // A control that is not a password edit, or has no text, comes back unchanged byte for byte.
    if (!state.secret || !state.text) return control;
    state.text.reset();
    SequenceControl out = control;
    // Only the definition is rebuilt, from the parsed values minus the text; properties
    // ReadControlState does not read are not carried over. The state text is kept as it was.
    out.definition = DescribeControl(state).definition;
    return out;
}

}  // namespace fp
