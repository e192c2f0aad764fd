#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Printing mechanisms: the width lists the header and the formatted-text editor offer, and the
// mechanism codes that detection derives from what the printer says about itself.
namespace fp::gfx {

struct PrinterTypeEntry {
    const char* caption;  // UTF-8
    int charsPerLine;
    int mechanism;
};

// The detector's lists: online (the header frame's) and classic.
std::span<const PrinterTypeEntry> OnlinePrinterTypes();
std::span<const PrinterTypeEntry> ClassicPrinterTypes();
// A line prints in small font on the 44-character setting of mechanism 10.
bool IsSmallFont(const PrinterTypeEntry& entry);

inline constexpr int kUnknownMechanism = 12;

// Step one of the header detector: the device name (upper-cased here) to a mechanism code;
// `windowsCodePage` is set for the printers that speak Windows-1250.
struct MechanismGuess {
    int code = kUnknownMechanism;
    bool windowsCodePage = false;
};
MechanismGuess HeaderMechanismFromName(std::string_view deviceName);
// The formatted-text editor checks the names in its own order.
int EditorMechanismFromName(std::string_view deviceName);
// Step two of both: the long version text, when the name told nothing.
int MechanismFromVersion(std::string_view versionText);

// The list entry for a code; code 10 needs to know whether parameter set 3 gives 44
// characters. Nothing for a code the list has no entry for.
std::optional<int> OnlineIndexForMechanism(int code, bool fortyFour);
std::optional<int> ClassicIndexForMechanism(int code, bool fortyFour);

// Parameter set 3 ("$I" reply, CR-separated): whether its second value is 44.
bool SecondValueIs44(std::string_view values);

extern const char* const kUnknownMechanismMessage;

// What the printer says of itself, asked only as far as the detection needs: the device name
// ("#v", after "#R"), the version text ("1$v", after "#V") and parameter set 3 ("3$i", after
// "$I").
struct DeviceAnswers {
    std::function<std::string()> name;
    std::function<std::string()> version;
    std::function<std::string()> parameters3;
};
// The header's lists (online or classic) or the formatted-text editor's list.
enum class TypeList { Online, Classic, Editor };
struct DetectedType {
    std::optional<int> index;  // nothing: unknown mechanism
    bool windowsCodePage = false;
};
DetectedType DetectPrinterType(TypeList list, const DeviceAnswers& ask);

}  // namespace fp::gfx
