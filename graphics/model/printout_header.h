#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/charset.h"

// The eight-line printout header of online printers: fields tagged with the kind of data they
// hold, per-line alignment and print attributes, and the checks against the printer's limits.
// Texts are Windows-1250 bytes.
namespace fp::gfx {

enum class FieldKind : std::uint8_t {
    TaxPayerName = 1,
    PostalCode = 2,
    City = 3,
    Building = 4,
    Flat = 5,
    PostOffice = 6,
    Street = 7,
    Other = 8,
};

inline constexpr int kFieldKindCount = 8;
inline constexpr std::size_t kUnlimited = static_cast<std::size_t>(-1);

// The name in the kind list (UTF-8) and the longest text a field of the kind holds.
const char* FieldKindName(FieldKind kind);
std::size_t FieldKindMaxLength(FieldKind kind);
bool IsFieldKind(int value);

// Attribute bits as a line holds them; the protocol carries each one place lower.
namespace attr {
inline constexpr std::uint8_t HeaderFont = 0x02;
inline constexpr std::uint8_t DoubleHeight = 0x04;
inline constexpr std::uint8_t DoubleWidth = 0x08;
inline constexpr std::uint8_t Inverse = 0x10;
inline constexpr std::uint8_t QuadHeight = 0x20;
inline constexpr std::uint8_t QuadWidth = 0x40;
}  // namespace attr

enum class LineAlignment : std::uint8_t { Left = 0, Center = 1, Right = 2 };

// One field of a header line: its kind (name, street, tax number...) and its text.
class TPrintoutHeaderLineField {
public:
    TPrintoutHeaderLineField() = default;
    TPrintoutHeaderLineField(FieldKind kind, std::string_view text) : kind_(kind) { SetText(text); }
    FieldKind Kind() const { return kind_; }
    // A new kind cuts the text to its maximum.
    void SetKind(FieldKind kind);
    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);

private:
    FieldKind kind_ = FieldKind::Other;
    std::string text_;
};

inline constexpr std::size_t kMaxFieldsPerLine = 7;
inline constexpr int kHeaderLines = 8;
inline constexpr int kDefaultCharsPerLine = 64;

struct TPrintoutHeaderLine {
    std::vector<TPrintoutHeaderLineField> fields;
    LineAlignment alignment = LineAlignment::Left;
    std::uint8_t attributes = 0;
    int charsPerLine = kDefaultCharsPerLine;
    bool smallFont = false;
    bool editing = false;

    // Leaves editing, drops the fields, alignment and attributes; the width stays.
    void Clear();
    // The fields' texts joined by one blank.
    std::string Text() const;
    // The longest text the printer takes on this line with its font and attributes.
    int MaxLength() const;
    bool CanAddField() const { return fields.size() < kMaxFieldsPerLine; }
};

// Font class 1 to 4 of a line: small font 2, else by characters per line (64: 1, 44: 3,
// other: 4).
int FontClass(bool smallFont, int charsPerLine);
int MaxLineLength(bool smallFont, int charsPerLine, std::uint8_t attributes);

// The printout header: its lines of fields, as the header editor and its packet hold it.
class TPrintoutHeader {
public:
    TPrintoutHeaderLine& Line(int index) { return lines_.at(static_cast<std::size_t>(index)); }
    const TPrintoutHeaderLine& Line(int index) const {
        return lines_.at(static_cast<std::size_t>(index));
    }
    std::array<TPrintoutHeaderLine, kHeaderLines>& Lines() { return lines_; }
    const std::array<TPrintoutHeaderLine, kHeaderLines>& Lines() const { return lines_; }

    void Clear();
    // The printer's width on every line (the detector's choice).
    void SetPrinterWidth(int charsPerLine, bool smallFont);
    // Number (1-based) of the last line with a field; 0 for an empty header.
    int LastUsedLine() const;

    // Throws the first failing check's error; `set` is the printer's character set, through
    // which presence is judged.
    void Check(PrinterCharset set = PrinterCharset::Mazovia) const;

private:
    std::array<TPrintoutHeaderLine, kHeaderLines> lines_;
};

// The check of a header read from the printer: a failure comes back as
// "Nieprawidłowy nagłówek wydruku (...)" with its message in lower case.
void VerifyHeader(const TPrintoutHeader& header, PrinterCharset set = PrinterCharset::Mazovia);

// The toolbar: attribute bits of the buttons, and whether header font and double width are
// asked for together (the window warns and releases double width).
struct AttributeButtons {
    bool headerFont = false, doubleHeight = false, doubleWidth = false, inverse = false;
};
std::uint8_t AttributesOf(const AttributeButtons& buttons);
AttributeButtons ButtonsOf(std::uint8_t attributes);
bool HeaderFontWithDoubleWidth(const AttributeButtons& buttons);
extern const char* const kHeaderFontDoubleWidthWarning;

}  // namespace fp::gfx
