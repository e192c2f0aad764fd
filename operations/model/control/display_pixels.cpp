/*
 * Packs a monochrome picture for the customer display, asking a callback about each pixel column
 * by column, and wraps the bytes in one of two upload bodies. Both bodies put kDeposit after their
 * code and end with a CR: "99" carries hex text, and "98" carries Base64 text.
 */
#include "operations/model/control/display_pixels.h"

#include <string_view>

#include "core/command_names.h"
#include "core/service_builders.h"
#include "core/text_utils.h"

namespace fp::ops::control {

using namespace names::code;

std::vector<std::uint8_t> PackDisplayPixels(int width, int height,
                                            const std::function<bool(int x, int y)>& black) {
    std::vector<std::uint8_t> bytes;
    // Rows past the last full group of eight are never read: a height of 33 gives 4 bytes per
    // column, and row 32 is ignored.
    const int perColumn = height / 8;
    // Non-positive sizes reserve nothing, and 126 x 32 reserves 126 * 4 = 504 bytes.
    bytes.reserve(static_cast<std::size_t>(width > 0 && perColumn > 0 ? width * perColumn : 0));
    for (int x = 0; x < width; ++x) {
        for (int j = 0; j < perColumn; ++j) {
            std::uint8_t byte = 0;
            for (int n = 0; n < 8; ++n) {
                // The inverted test sets a bit for a pixel that is not black. A column group where
                // only rows 0 and 3 are black gives 0xF6.
                if (!black(x, 8 * j + n)) byte |= static_cast<std::uint8_t>(1u << n);
            }
            bytes.push_back(byte);
        }
    }
    return bytes;
}

std::string DisplayHexBody(const std::vector<std::uint8_t>& bytes) {
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return std::string("99") + kDeposit + BytesToHex(raw) + '\r';
}

std::string DisplayBase64Body(const std::vector<std::uint8_t>& bytes) {
    constexpr std::size_t kLine = 76;
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::string text = cmd::Base64(raw);
    std::string body = std::string("98") + kDeposit;
    // The break goes between 76-character chunks only, never after the last one: 100 characters
    // give 76, CR LF, then 24.
    for (std::size_t at = 0; at < text.size(); at += kLine) {
        if (at > 0) body += "\r\n";
        body += text.substr(at, kLine);
    }
    return body + '\r';
}

}  // namespace fp::ops::control
