#pragma once

#include <optional>
#include <string>
#include <vector>

#include "operations/model/transactions/body_context.h"

namespace fp::ops {

// The protocol versions of the fiscalization, in the order of the frame's combo.
enum class FiscalVersion { Polish, Macedonian, Kosovan, OnlineFirst, OnlineAfterExchange };

inline bool IsOnline(FiscalVersion version) {
    return version == FiscalVersion::OnlineFirst || version == FiscalVersion::OnlineAfterExchange;
}

// The inputs of the fiscalization frame; texts in Windows-1250.
struct Fiscalization {
    FiscalVersion version = FiscalVersion::Polish;
    int mode = 0;  // 0 into RAM for training, 1 into EPROM for good
    std::string nip, secondNip, companyNumber;
    int pricePrecision = 0;
    int category = 0, numbering = 0, useType = 0, ownership = 0;
    std::string fileNumber;
    std::string officeCode, officeText;
    std::string servicePointText;
    std::string servicemanName, servicemanSurname, servicemanId;
    std::string servicePointNip;
};

// "$n" in the Polish, Macedonian and Kosovan forms, "@f" for the online printers.
std::string FiscalizationBody(const BodyContext& ctx, const Fiscalization& f);

inline const char* const kHeaderRequired =
    "Przed fiskalizacją należy zaprogramować prawidłowy nagłówek.";
// Asked before the fiscalization in EPROM mode, which cannot be undone.
inline const char* const kFiscalizationQuestion =
    "Ta operacja spowoduje NIEODWRACALNE \r\nprzestawienie drukarki w tryb fiskalny.\r\n\r\n"
    "Czy rzeczywiście tego chcesz?";

// The end of the fiscal mode: "1@a" without the settlement report, "2@a" with it from
// "YYYY-MM-DD" CR to "YYYY-MM-DD" CR report type "/".
struct DayValue {
    int year = 2000, month = 1, day = 1;
};
std::string EndFiscalModeBody(bool withReport, const DayValue& from, const DayValue& to,
                              int reportType);
inline const char* const kEndFiscalModeQuestion =
    "Ta operacja spowoduje NIEODWRACALNE \r\nprzestawienie drukarki w tryb tylko do "
    "odczytu.\r\n\r\nCzy rzeczywiście tego chcesz?";

// A tax office of the list: its name and its four-digit code.
struct TaxOffice {
    std::string name;
    std::string code;
};

// The list file: one office a line as the combo shows it, "name [1234]"; empty lines and
// lines starting with "#" are skipped. The numbers of the lines that are neither are given
// back in `bad`.
std::vector<TaxOffice> ParseTaxOffices(const std::string& text, std::vector<int>* bad = nullptr);
// "name [1234]".
std::string TaxOfficeItem(const TaxOffice& office);
// An item as the combo shows it back into name and code; nothing when it has no code.
std::optional<TaxOffice> ChosenTaxOffice(const std::string& item);
// The offices whose item holds `filter`, letters of either case alike (Windows-1250).
std::vector<TaxOffice> FilterTaxOffices(const std::vector<TaxOffice>& offices,
                                        const std::string& filter);

}  // namespace fp::ops
