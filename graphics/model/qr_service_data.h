#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/mono_bitmap.h"

// The service data behind the fiscalization QR code: a one-line JSON text, built and read back
// (for example as a hand scanner types it). Values are Windows-1250 bytes.
namespace fp::gfx {

struct ServiceData {
    std::string text;  // the service company's formatted printer text
    std::string name;
    std::string surname;
    std::string identifier;
    std::string taxPayerId;
    bool operator==(const ServiceData&) const = default;
};

// The technician identifier's characters (Windows-1250: "Ł" is 0xA3).
extern const char* const kIdentifierChars;
bool IsValidIdentifier(std::string_view identifier);

// The window's defaults; the identifier keeps to its own character set ("/", not "\").
ServiceData DefaultServiceData();

// {"QRCodeData":{"Text":"..","ServiceManName":"..","ServiceManIDNumber":"..",
// "ServiceTaxPayerID":".."}}: each value in printable notation, with '"' and '\' as <#$22> and
// <#$5C> so a value cannot end its string early.
std::string BuildServiceJson(const ServiceData& data);

// Nothing when the text lacks the opening up to the brace after "QRCodeData"; a key that is
// missing gives an empty value; the name splits at its first blank.
std::optional<ServiceData> ParseServiceJson(std::string_view text);

// Typing into the JSON box: the moment the text holds "}}" it is analysed.
bool JsonComplete(std::string_view text);

// The drawn code: `modules` without quiet zone (true dark), four light modules around it, each
// module min(3, imageWidth / modules per row) pixels, at least 1.
int QrModuleSize(int imageWidth, int modulesPerRow);
MonoBitmap QrBitmap(const std::vector<std::vector<bool>>& modules, int imageWidth);
inline constexpr int kQrQuietZone = 4;

}  // namespace fp::gfx
