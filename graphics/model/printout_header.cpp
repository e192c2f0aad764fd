/*
 * Holds each field kind's limits and the printer's line-length table, and validates a whole
 * printout header against them. A field cuts its text to its kind's maximum whenever its text or
 * kind is set. A line joins its fields with blanks and takes its limit from its font class and
 * attribute bits. Check walks all lines to collect per-kind counts, presence and joined texts,
 * then throws a typed error for the first rule broken. VerifyHeader reuses Check for headers read
 * from the printer and wraps any failure in a single error.
 */
#include "graphics/model/printout_header.h"

#include <algorithm>
#include <string>

#include "graphics/model/header_errors.h"
#include "graphics/model/polish_case.h"

namespace fp::gfx {

namespace {

struct KindInfo {
    const char* name;
    std::size_t maxLength;
};

// Indexed by kind value minus one, so the entries must follow FieldKind's numbering.
constexpr KindInfo kKinds[kFieldKindCount] = {
    {"Nazwa podatnika", 256}, {"Kod pocztowy", 6},
    {"Miejscowość", 70},      {"Numer budynku", 15},
    {"Numer lokalu", 15},     {"Nazwa urzędu pocztowego", 70},
    {"Nazwa ulicy", 70},      {"Inna informacja", kUnlimited},
};

// An out-of-range kind falls back to the last entry, so an unknown value behaves as Other with no
// length limit. For example, value 0 gives index -1 and therefore the entry at index 7.
const KindInfo& InfoOf(FieldKind kind) {
    const int index = static_cast<int>(kind) - 1;
    return kKinds[index >= 0 && index < kFieldKindCount ? index : kFieldKindCount - 1];
}

// Columns of the line-length table, by attribute combination (line bits).
constexpr std::uint8_t kColumns[] = {
    0,
    attr::Inverse,
    attr::HeaderFont,
    attr::HeaderFont | attr::Inverse,
    attr::DoubleHeight,
    attr::DoubleHeight | attr::Inverse,
    attr::DoubleWidth,
    attr::DoubleWidth | attr::Inverse,
    attr::HeaderFont | attr::DoubleHeight,
    attr::HeaderFont | attr::DoubleHeight | attr::Inverse,
    attr::DoubleHeight | attr::DoubleWidth,
    attr::DoubleHeight | attr::DoubleWidth | attr::Inverse,
};

// Rows are font class minus one (64 characters, small font, 44 characters, other), and columns
// follow kColumns; rows 1 and 2 hold the same values. For example, 64 characters with header font
// and inverse is row 0, column 3, giving 29 characters.
constexpr int kLengths[4][12] = {
    {64, 63, 30, 29, 62, 63, 30, 29, 29, 28, 29, 28},
    {44, 43, 20, 19, 43, 43, 20, 19, 19, 18, 19, 18},
    {44, 43, 20, 19, 43, 43, 20, 19, 19, 18, 19, 18},
    {42, 41, 20, 18, 41, 41, 19, 18, 18, 17, 18, 11},
};

// Every byte up to and including the space counts as blank, so control bytes do too.
bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

bool HasContent(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return !IsBlank(c); });
}

// Only the first "%d" is replaced; a pattern without one is returned unchanged.
std::string Format(const char* pattern, long value) {
    std::string out = pattern;
    const std::size_t at = out.find("%d");
    if (at != std::string::npos) out.replace(at, 2, std::to_string(value));
    return out;
}

using Thrower = void (*)(std::string);

struct LengthCheck {
    Thrower fail;
    const char* message;
};

template <typename E>
void Throw(std::string message) {
    throw E(std::move(message));
}

// One entry per kind in FieldKind order. This lets Check throw each kind's own exception type
// through a plain function pointer, with the limit filled into its message.
constexpr LengthCheck kLengthChecks[kFieldKindCount] = {
    {Throw<ETaxPayerNameTooLong>, "Zbyt długa nazwa podatnika (maksymalna długość to %d znaków)"},
    {Throw<EPostalCodeTooLong>, "Zbyt długi kod pocztowy (maksymalna długość to %d znaków)"},
    {Throw<ECityTooLong>, "Zbyt długa nazwa miejscowości (maksymalna długość to %d znaków)"},
    {Throw<EBuildingTooLong>, "Zbyt długi numer budynku (maksymalna długość to %d znaków)"},
    {Throw<EFlatTooLong>, "Zbyt długi numer lokalu (maksymalna długość to %d znaków)"},
    {Throw<EPostOfficeTooLong>, "Zbyt długa nazwa poczty (maksymalna długość to %d znaków)"},
    {Throw<EStreetTooLong>, "Zbyt długa nazwa ulicy (maksymalna długość to %d znaków)"},
    {Throw<EAdditionalTooLong>,
     "Zbyt długa dodatkowa informacja (maksymalna długość to %d znaków)"},
};

}  // namespace

const char* FieldKindName(FieldKind kind) {
    return InfoOf(kind).name;
}

std::size_t FieldKindMaxLength(FieldKind kind) {
    return InfoOf(kind).maxLength;
}

bool IsFieldKind(int value) {
    return value >= 1 && value <= kFieldKindCount;
}

// Re-applying SetText cuts the current text to the new kind's maximum. For example, changing an
// Other field holding "00-950 X" to PostalCode leaves "00-950".
void TPrintoutHeaderLineField::SetKind(FieldKind kind) {
    kind_ = kind;
    SetText(std::string(text_));
}

void TPrintoutHeaderLineField::SetText(std::string_view text) {
    // A kind with kUnlimited keeps the whole text, since min then picks the text's own size.
    text_ = std::string(text.substr(0, std::min(text.size(), FieldKindMaxLength(kind_))));
}

void TPrintoutHeaderLine::Clear() {
    editing = false;
    fields.clear();
    alignment = LineAlignment::Left;
    attributes = 0;
}

// Fields with empty text still add their separating blank. This joined length is what Check
// compares with MaxLength.
std::string TPrintoutHeaderLine::Text() const {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += ' ';
        text += fields[i].Text();
    }
    return text;
}

int TPrintoutHeaderLine::MaxLength() const {
    return MaxLineLength(smallFont, charsPerLine, attributes);
}

int FontClass(bool smallFont, int charsPerLine) {
    if (smallFont) return 2;
    if (charsPerLine == 64) return 1;
    if (charsPerLine == 44) return 3;
    return 4;
}

// An attribute combination missing from kColumns, such as header font with double width or any
// quad bit, falls back to the plain column.
int MaxLineLength(bool smallFont, int charsPerLine, std::uint8_t attributes) {
    const int row = FontClass(smallFont, charsPerLine) - 1;
    for (std::size_t column = 0; column < std::size(kColumns); ++column)
        if (kColumns[column] == attributes) return kLengths[row][column];
    return kLengths[row][0];
}

void TPrintoutHeader::Clear() {
    for (TPrintoutHeaderLine& line : lines_) line.Clear();
}

void TPrintoutHeader::SetPrinterWidth(int charsPerLine, bool smallFont) {
    for (TPrintoutHeaderLine& line : lines_) {
        line.charsPerLine = charsPerLine;
        line.smallFont = smallFont;
    }
}

// Scans backwards from the last line, so the first line found with a field is the answer; empty
// lines before it do not matter.
int TPrintoutHeader::LastUsedLine() const {
    for (int i = kHeaderLines; i > 0; --i)
        if (!lines_[static_cast<std::size_t>(i - 1)].fields.empty()) return i;
    return 0;
}

// The arrays are indexed by kind value, leaving index 0 unused. Presence is judged on the text
// after conversion to the printer's character set, so a field that converts to blanks only does
// not count. Lengths are checked on all texts of one kind joined by blanks: two City fields of 40
// characters give 81, which is above 70. Checks run in a fixed order (required kinds, duplicates,
// kind lengths, line lengths), and only the first failure is thrown.
void TPrintoutHeader::Check(PrinterCharset set) const {
    std::array<int, kFieldKindCount + 1> count{};
    std::array<bool, kFieldKindCount + 1> present{};
    std::array<std::string, kFieldKindCount + 1> joined;
    for (const TPrintoutHeaderLine& line : lines_) {
        for (const TPrintoutHeaderLineField& field : line.fields) {
            const int kind = static_cast<int>(field.Kind());
            // Fields whose kind lies outside 1 to 8 are ignored, which keeps the indexing below in
            // range.
            if (!IsFieldKind(kind)) continue;
            // count is incremented after the test, so a blank goes in before every text except the
            // first.
            if (count[kind]++ > 0) joined[kind] += ' ';
            joined[kind] += field.Text();
            if (HasContent(ToPrinterCharset(field.Text(), set))) present[kind] = true;
        }
    }
    if (!present[1]) throw ETaxPayerNameNotPresent("Brak nazwy podatnika");
    if (!present[2]) throw EPostalCodeNotPresent("Brak kodu pocztowego");
    if (!present[3]) throw ECityNotPresent("Brak nazwy miejscowości");
    if (count[2] > 1) throw ETooManyPostalCodeFields("Kod pocztowy może wystąpić tylko raz");
    if (count[4] > 1) throw ETooManyBuildingFields("Numer budynku może wystąpić tylko raz");
    if (count[5] > 1) throw ETooManyFlatFields("Numer lokalu może wystąpić tylko raz");
    for (int kind = 1; kind <= kFieldKindCount; ++kind) {
        const std::size_t max = FieldKindMaxLength(static_cast<FieldKind>(kind));
        if (max != kUnlimited && joined[kind].size() > max) {
            const LengthCheck& check = kLengthChecks[kind - 1];
            check.fail(Format(check.message, static_cast<long>(max)));
        }
    }
    // All eight lines are checked, including unused ones, whose empty text never exceeds a limit.
    for (int i = 0; i < kHeaderLines; ++i) {
        const TPrintoutHeaderLine& line = lines_[static_cast<std::size_t>(i)];
        const std::size_t length = line.Text().size();
        const int max = line.MaxLength();
        if (length > static_cast<std::size_t>(max)) {
            throw ELineTooLong("Linia " + std::to_string(i + 1) +
                               " jest zbyt długa (długość: " + std::to_string(length) +
                               ", maksymalnie: " + std::to_string(max) + ")");
        }
    }
}

// Only EPrintoutHeaderError and the errors derived from it are wrapped; any other exception passes
// through unchanged.
void VerifyHeader(const TPrintoutHeader& header, PrinterCharset set) {
    try {
        header.Check(set);
    } catch (const EPrintoutHeaderError& e) {
        throw EInvalidPrintoutHeader("Nieprawidłowy nagłówek wydruku (" + LowerUtf8(e.what()) +
                                     ")");
    }
}

std::uint8_t AttributesOf(const AttributeButtons& buttons) {
    std::uint8_t bits = 0;
    if (buttons.headerFont) bits |= attr::HeaderFont;
    if (buttons.doubleHeight) bits |= attr::DoubleHeight;
    if (buttons.doubleWidth) bits |= attr::DoubleWidth;
    if (buttons.inverse) bits |= attr::Inverse;
    return bits;
}

// The reverse of AttributesOf for the four button bits. Quad bits and bit 0 are dropped, so
// AttributesOf(ButtonsOf(x)) can differ from x.
AttributeButtons ButtonsOf(std::uint8_t attributes) {
    return {.headerFont = (attributes & attr::HeaderFont) != 0,
            .doubleHeight = (attributes & attr::DoubleHeight) != 0,
            .doubleWidth = (attributes & attr::DoubleWidth) != 0,
            .inverse = (attributes & attr::Inverse) != 0};
}

bool HeaderFontWithDoubleWidth(const AttributeButtons& buttons) {
    return buttons.headerFont && buttons.doubleWidth;
}

const char* const kHeaderFontDoubleWidthWarning =
    "Nie można użyć czcionki nagłówkowej o podwójnej szerokości";

}  // namespace fp::gfx
