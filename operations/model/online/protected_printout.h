#pragma once

#include <string>
#include <string_view>

namespace fp::ops::online {

// The document types of the protected memory, item k being bit k of the type mask.
inline constexpr const char* kDocumentTypes[] = {"Raport fiskalny",
                                                 "Paragon",
                                                 "Paragon anulowany",
                                                 "Faktura",
                                                 "Faktura anulowana",
                                                 "Raport dobowy",
                                                 "Wydruk niefiskalny",
                                                 "Zdarzenie",
                                                 "Informacja",
                                                 "Kopia wydruku",
                                                 "Metadane"};
inline constexpr int kDocumentTypeCount = 11;

// How the printout range is given, by item of "RangeType".
enum class PrintoutRange { Numbers = 0, DateTimes = 1, JpkNumbers = 2 };

// "dd-mm-yyyy hh:nn".
std::string ProtectedMemoryDateTime(int year, int month, int day, int hour, int minute);

// "@PMR" range "/" document-type mask "/" from CR to CR.
std::string ProtectedMemoryPrintBody(PrintoutRange range, unsigned mask, std::string_view from,
                                     std::string_view to);

}  // namespace fp::ops::online
