#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fp {

// One input control of an operation page as a step keeps it: its name, the description of its
// persistent properties (a header line "object NAME: CLASS", "  PROPERTY = VALUE" lines, "end")
// and the state the description does not carry (drop-down index and style, grid cells), each
// line ended by CR LF. The texts are kept as read, so a file saves back byte for byte.
struct SequenceControl {
    std::string name;
    std::string definition;
    std::string state;

    bool operator==(const SequenceControl&) const = default;
};

// How the state text of a control is laid out.
enum class ControlKind { Plain, DropDown, Grid };

struct GridState {
    int columns = 0;
    int rows = 0;
    std::vector<std::vector<std::string>> cells{};  // cells[column][row]

    bool operator==(const GridState&) const = default;
};

// The values a page restores from a captured control; the windows capture into this form and
// restore from it. Properties a control does not have stay empty.
struct ControlState {
    std::string name{};
    std::string className{};
    ControlKind kind = ControlKind::Plain;
    std::optional<std::string> text{};  // Windows-1250; a memo's lines joined by CR LF
    std::optional<bool> checked{};
    std::optional<int> index{};          // selected item (drop-down list, radio group)
    std::optional<std::string> value{};  // numeric value (spin edit, up-down) as written
    int style = 0;                       // drop-down list style
    std::optional<GridState> grid{};
    std::optional<std::string> ticks{};  // a check list's items: '1' ticked, '0' not
    // A password edit: its text is kept in memory for editing the step, never in a file.
    bool secret = false;

    bool operator==(const ControlState&) const = default;
};

SequenceControl DescribeControl(const ControlState& state);
// Reads the value properties back; anything else in the description is passed over, and what
// cannot be read is left empty rather than failing.
ControlState ReadControlState(const SequenceControl& control);

// The control as an operations file gets it: a password edit loses its text.
SequenceControl StoredForm(const SequenceControl& control);

// Restore looks a recorded control up by name; on the receipt-lines page (8) controls
// recorded under their older names are found under the new ones. Empty when there is none.
std::string RenamedControl(std::string_view name, int page);

// A description's string literal: quoted runs with '' for a quote and #N for control bytes.
std::string QuoteDescriptionString(std::string_view text);

}  // namespace fp
