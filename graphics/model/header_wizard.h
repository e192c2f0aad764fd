#pragma once

#include <string>

#include "core/ini_file.h"
#include "graphics/model/printout_header.h"

// "Kreator nagłówka dla urządzeń online": a header laid out from an address.
namespace fp::gfx {

// Windows-1250 texts of the wizard's seven edits.
struct HeaderWizardValues {
    std::string taxPayerName{}, street{}, building{}, flat{}, postalCode{}, city{}, additional{};
};

inline constexpr const char* kWizardSection = "PrintoutHeaderWizard";

// The program's settings file keeps a double quote as the byte 0x94.
HeaderWizardValues LoadWizardValues(const IniFile& settings);
void StoreWizardValues(IniFile& settings, const HeaderWizardValues& values);

// A cleared copy of `header` (widths kept) filled from the values, all lines centred and
// plain. A value goes on to the line where the previous one of its group ended while it fits
// there, else it starts the next line, so every line passes the length check. Throws fp::Error
// when the values need more than eight lines.
TPrintoutHeader LayOutHeader(const HeaderWizardValues& values, const TPrintoutHeader& header);

}  // namespace fp::gfx
