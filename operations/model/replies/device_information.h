#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The blocks of "Informacje o urządzeniu": n + "$i" answered by n + "$I", and "210#s".
namespace fp::ops {

struct DeviceInformationItem {
    std::string_view caption;  // the item of the combo "Rodzaj informacji"
    std::string_view request;
};

inline constexpr std::array<DeviceInformationItem, 14> kDeviceInformationItems = {{
    {"Ogólne", "0$i"},
    {"Szczegółowe dla pamięci fiskalnej (wersja 1)", "1$i"},
    {"Szczegółowe dla pamięci fiskalnej (wersja 2)", "10$i"},
    {"Szczegółowe dla pamięci fiskalnej (wersja 3)", "7$i"},
    {"Szczegółowe dla pamięci fiskalnej (wersja 4)", "8$i"},
    {"Stan akumulatora i zasilania", "20$i"},
    {"Szczegóły dotyczące stanu zasilania, akumulatora i baterii", "2$i"},
    {"Stan wydruku", "3$i"},
    {"Stan szuflady", "4$i"},
    {"Stan pamięci podręcznej", "5$i"},
    {"Stan bazy towarów", "6$i"},
    {"Rodzaj portu komunikacyjnego", "50$i"},
    {"Parametry fiskalizacji", "11$i"},
    {"Stan pamięci chronionej", "210#s"},
}};

// The memo lines (UTF-8) for the reply to the item's request; none for an unknown item.
std::vector<std::string> DecodeDeviceInformation(std::size_t itemIndex, std::string_view reply);

}  // namespace fp::ops
