#pragma once

#include <string>
#include <string_view>

namespace fp {

// How a printed line looks: the attributes the host asked for, and what it is when it is not
// plain text. fpsim records it for each line and fpsim-view draws it, so both read and write
// it here.
struct LineStyle {
    enum class Kind { Text, BarCode, QrCode };
    enum class Align { Left, Centre, Right };
    Kind kind = Kind::Text;
    Align align = Align::Left;
    bool headerFont = false;
    bool thin = false;
    bool small = false;
    bool doubleHeight = false;
    bool doubleWidth = false;
    bool quadHeight = false;
    bool quadWidth = false;
    bool inverse = false;
    std::string code;  // of a bar code or QR code: what it holds (UTF-8)

    bool operator==(const LineStyle&) const = default;
};

// "plain", or words joined by ",": centre, right, header, thin, small, tall, wide, tall4,
// wide4, inverse, barcode, qr. The code is not among them.
std::string StyleWords(const LineStyle& style);
// Throws fp::Error naming a word it does not know.
LineStyle ParseStyleWords(std::string_view words);

// Bytes up to the blank, "%", ":", "," and DEL as "%XX"; the rest as they are. Such a text
// is one word of a one-line answer.
std::string PercentEncoded(std::string_view text);
// "%XX" back to its byte; throws fp::Error on a broken escape or a byte that should have
// been one.
std::string PercentDecoded(std::string_view text);

}  // namespace fp
