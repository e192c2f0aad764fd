#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "core/command_names.h"

// One-shot reads of the online devices, reachable only through recorded steps. Each decoder
// takes the reply as received and gives the lines (UTF-8) the frame shows.
namespace fp::ops {

// "?DevID" -> "?DevID" + id CR.
inline constexpr std::string_view kDeviceIdRequest = fp::names::code::kDeviceId;
std::vector<std::string> DecodeDeviceId(std::string_view reply);

// "0?gsKey" -> "$gsKey" + three dates CR: each caption, then its value indented by two blanks.
inline constexpr std::string_view kKeyDatesRequest = "0?gsKey";
std::vector<std::string> DecodeKeyDates(std::string_view reply);

// "0;" + t + "?si" reads, "1;" + t + "?si" also shows the answer on the printer for t seconds.
inline constexpr int kDefaultDisplaySeconds = 10;
std::string VersionAndCrcRequest(bool showOnDisplay, int seconds);
// "Czas wyświetlania informacji na wyświetlaczu: %d s"
std::string DisplayTimeCaption(int seconds);
// "$si" + program name, version and checksum, each CR: laid out as the key dates.
std::vector<std::string> DecodeVersionAndCrc(std::string_view reply);

// "?vu" -> "$vu" + version "/".
inline constexpr std::string_view kActualizerVersionRequest = fp::names::code::kActualizerVersion;
std::vector<std::string> DecodeActualizerVersion(std::string_view reply);

// "?Cpdc" -> "$Cpdc" + flag "/".
inline constexpr std::string_view kRepositoryCommunicationRequest =
    fp::names::code::kRepositoryLink;
std::vector<std::string> DecodeRepositoryCommunication(std::string_view reply);

// "211#s" -> "211#X" + type "/", for a lease also year "/" month "/" day "/".
inline constexpr std::string_view kOwnershipTypeRequest = "211#s";
std::vector<std::string> DecodeOwnershipType(std::string_view reply);

// f + "?EFTa" with f the index of the combo `ForceType` -> "$EFTa" + result "/".
inline constexpr std::string_view kEftFirstForceType = "Uruchom aplikację terminala";
std::string EftRequest(int forceType);
std::vector<std::string> DecodeEftResult(std::string_view reply);

}  // namespace fp::ops
