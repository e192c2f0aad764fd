#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fp {

// Splits a reply into fields. Given a source, it starts over on it; each call returns the text
// before the first occurrence of the delimiter and keeps the rest. Without the delimiter the
// whole remainder comes back and the remainder is emptied.
class Tokenizer {
public:
    Tokenizer() = default;
    explicit Tokenizer(std::string source) : rest_(std::move(source)) {}

    std::string Next(std::string_view delimiter);
    std::string Next(std::string source, std::string_view delimiter);

    const std::string& Rest() const { return rest_; }
    bool Empty() const { return rest_.empty(); }

private:
    std::string rest_;
};

// Optional leading "-", then one to eight hex digits (either case).
// Throws ConversionError "Invalid hex string (<text>)".
std::int64_t HexToInt(std::string_view text);

std::size_t CountChar(char c, std::string_view text);

// The characters Trim takes away: blanks and tabs (cells, fields, INI values), those and line
// breaks (lines of files), all white space (source text), or every byte up to the blank
// (typed port strings).
inline constexpr std::string_view kBlanks = " \t";
inline constexpr std::string_view kBlanksAndBreaks = " \t\r\n";
inline constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
inline constexpr std::string_view kControlsAndBlank{
    "\0\1\2\3\4\5\6\7\10\11\12\13\14\15\16\17\20\21\22\23\24\25\26\27\30\31\32\33\34\35\36\37 ",
    33};

// `text` without the characters of `chars` at both ends.
std::string_view Trim(std::string_view text, std::string_view chars = kBlanks);

// Removes NUL bytes at both ends.
std::string TrimNuls(std::string_view text);

// ASCII letters in upper case; every other byte (Windows-1250 letters too) unchanged.
std::string Upper(std::string_view text);

std::string BytesToHex(std::string_view bytes);
// Two hex digits per byte. Throws ConversionError on an odd length or a non-hex digit.
std::string HexToBytes(std::string_view hex);

// Text fit for an XML attribute or element: markup characters escaped, and control characters
// that XML 1.0 cannot hold (all but tab and line breaks) turned into blanks.
std::string XmlEscaped(std::string_view text);

enum class PadAlign { Right = 0, Left = 1, Center = 2 };

// Pads to `width` with `fill`: Left puts the fill in front, Center on both sides (an odd fill
// goes to the right), anything else behind. With `truncate` a longer result is cut to width.
std::string PadText(std::string_view text, std::size_t width, int alignment, bool truncate,
                    char fill = ' ');

}  // namespace fp
