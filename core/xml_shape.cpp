#include "core/xml_shape.h"

namespace fp {

namespace {

// Where `end` closes what starts at `from`; the text's end when it never does.
std::size_t After(std::string_view xml, std::size_t from, std::string_view end) {
    const std::size_t at = xml.find(end, from);
    return at == std::string_view::npos ? xml.size() : at + end.size();
}

// UTF-16 text has a NUL beside each ASCII byte: that is no text of its own.
bool Blank(std::string_view text) {
    return text.find_first_not_of(std::string_view(" \t\r\n\0", 5)) == std::string_view::npos;
}

}  // namespace

std::size_t XmlNodeCount(std::string_view xml) {
    std::size_t nodes = 0;
    std::size_t i = 0;
    while (i < xml.size()) {
        if (xml[i] != '<') {
            std::size_t end = xml.find('<', i);
            if (end == std::string_view::npos) end = xml.size();
            nodes += Blank(xml.substr(i, end - i)) ? 0 : 1;
            i = end;
            continue;
        }
        const std::string_view rest = xml.substr(i);
        if (rest.starts_with("<!--")) {
            i = After(xml, i + 4, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            ++nodes;
            i = After(xml, i + 9, "]]>");
        } else if (rest.starts_with("<?")) {
            ++nodes;
            i = After(xml, i + 2, "?>");
        } else if (rest.starts_with("<!")) {
            // A doctype's internal subset holds declarations with their own '>'.
            int brackets = 0;
            for (++i; i < xml.size(); ++i) {
                if (xml[i] == '[') ++brackets;
                if (xml[i] == ']') --brackets;
                if (xml[i] == '>' && brackets <= 0) break;
            }
            ++i;
        } else if (rest.starts_with("</")) {
            i = After(xml, i + 2, ">");
        } else {
            // A start tag; a quoted attribute value may hold '>' and '='.
            ++nodes;
            for (++i; i < xml.size() && xml[i] != '>'; ++i) {
                if (xml[i] == '=') ++nodes;
                if (xml[i] == '"' || xml[i] == '\'') {
                    const std::size_t close = xml.find(xml[i], i + 1);
                    i = close == std::string_view::npos ? xml.size() - 1 : close;
                }
            }
            ++i;
        }
    }
    return nodes;
}

}  // namespace fp
