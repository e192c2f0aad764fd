/*
 * Pulls numbered settings out of an XML configuration packet by plain text search rather than a
 * full XML parser. It returns nothing unless the packet holds the exact opening of a konfiguracja
 * element with akcja="ustaw". It then walks each ustaw tag in order and keeps those whose
 * identyfikator is a whole number closed by a quote.
 */
#include "simulator/xml_packet.h"

#include "core/whole_number.h"

namespace fpsim {

namespace {

constexpr std::string_view kItemOpen = "<ustaw";
constexpr std::string_view kItemClose = "</ustaw>";
constexpr std::string_view kIdAttribute = "identyfikator=\"";

}  // namespace

std::vector<XmlSetting> ReadXmlSettings(std::string_view packet) {
    std::vector<XmlSetting> out;
    if (packet.find("<konfiguracja akcja=\"ustaw\"") == std::string_view::npos) return out;
    std::size_t at = 0;
    while ((at = packet.find(kItemOpen, at)) != std::string_view::npos) {
        std::size_t tagEnd = packet.find('>', at);
        if (tagEnd == std::string_view::npos) break;
        std::string_view tag = packet.substr(at, tagEnd - at);
        at = tagEnd + 1;
        std::size_t id = tag.find(kIdAttribute);
        // A tag without the attribute is passed over; at already points past its ">", so the
        // search goes on from there.
        if (id == std::string_view::npos) continue;
        std::string_view digits = tag.substr(id + kIdAttribute.size());
        const std::optional<int> number = fp::TakeWholeNumber<int>(digits);
        if (!number || digits.empty() || digits.front() != '"') continue;
        XmlSetting setting;
        setting.id = *number;
        std::size_t close = packet.find(kItemClose, at);
        // An item with no closing tag ends the scan. A value is everything between the tag's ">"
        // and "</ustaw>", taken as is with no unescaping.
        if (close == std::string_view::npos) break;
        setting.value = std::string(packet.substr(at, close - at));
        out.push_back(std::move(setting));
        at = close + kItemClose.size();
    }
    return out;
}

}  // namespace fpsim
