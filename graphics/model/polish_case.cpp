/*
 * Lowers the letter case of UTF-8 text byte-wise, folding A-Z and the nine Polish capitals to
 * their small forms and copying every other byte unchanged. The case-insensitive comparison lowers
 * both sides and compares the results.
 */
#include "graphics/model/polish_case.h"

#include <array>
#include <utility>

namespace fp::gfx {

namespace {

// Capital and small letter as UTF-8.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kPolish = {{
    {"Ą", "ą"},
    {"Ć", "ć"},
    {"Ę", "ę"},
    {"Ł", "ł"},
    {"Ń", "ń"},
    {"Ó", "ó"},
    {"Ś", "ś"},
    {"Ź", "ź"},
    {"Ż", "ż"},
}};

}  // namespace

std::string LowerUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
            ++i;
            continue;
        }
        bool replaced = false;
        for (const auto& [upper, lower] : kPolish) {
            // The whole multi-byte capital is matched before any single byte is copied, so
            // sequences stay intact. Near the end of the text, substr yields a shorter piece that
            // simply fails to match.
            if (text.substr(i, upper.size()) == upper) {
                out += lower;
                i += upper.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

bool SameUtf8IgnoringCase(std::string_view a, std::string_view b) {
    return LowerUtf8(a) == LowerUtf8(b);
}

}  // namespace fp::gfx
