#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fpsim {

struct XmlSetting {
    int id = 0;
    std::string value;
};

// The <ustaw identyfikator="N">value</ustaw> items of a configuration packet whose action is
// "ustaw"; anything else in the packet is ignored.
std::vector<XmlSetting> ReadXmlSettings(std::string_view packet);

}  // namespace fpsim
