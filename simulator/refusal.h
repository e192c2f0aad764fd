/*
 * Defines the exception that a command handler throws when it refuses to run, together with the
 * named printer error numbers such a refusal carries. Handlers throw Refusal{err::…}, and
 * sale_checks.cpp builds every refusal this way. Because the checks come before any change, a
 * caught refusal leaves the printer state as it was. kErrorCodes repeats every constant of the err
 * namespace, so that one check can confirm that the printer's error table has a text for each
 * number the model may send.
 */
#pragma once

namespace fpsim {

// A command that cannot run, with the printer's error number. Handlers throw it from their
// checks, which all come before they change anything; the model catches it.
struct Refusal {
    // The printer error number, normally one of the err constants below; as a plain aggregate it
    // is thrown as Refusal{err::BadName}.
    int code;
};

// Printer error numbers the model answers with; every one of them is in kErrorCodes.
namespace err {
// The numbers have gaps and are not in any derived order; a constant added here must also be
// listed in kErrorCodes, or the check against the error table will never see it.
inline constexpr int BadControlByte = 2;
inline constexpr int BadParameterCount = 3;
inline constexpr int BadParameter = 4;
inline constexpr int BadDate = 7;
inline constexpr int SalesNotZero = 8;
inline constexpr int ClockChangeForbidden = 10;
inline constexpr int BadRateCount = 11;
inline constexpr int BadHeader = 12;
inline constexpr int BadExtraLines = 15;
inline constexpr int BadName = 16;
inline constexpr int BadQuantity = 17;
inline constexpr int BadRate = 18;
inline constexpr int BadPrice = 19;
inline constexpr int BadValue = 20;
inline constexpr int ReceiptNotBegun = 21;
inline constexpr int StornoFailed = 22;
inline constexpr int PrintBufferFull = 24;
inline constexpr int BadCashierName = 25;
inline constexpr int BadPayment = 26;
inline constexpr int BadTotal = 27;
inline constexpr int TotalsOverflow = 28;
inline constexpr int EndNotBegun = 29;
inline constexpr int BadPaymentForm = 30;
inline constexpr int CashOverflow = 31;
inline constexpr int CashBelowZero = 32;
inline constexpr int RecordExists = 36;
inline constexpr int BadRateSymbol = 39;
inline constexpr int BadCashDesk = 41;
inline constexpr int BadCashierNumber = 42;
inline constexpr int BadAmount = 51;
inline constexpr int NoDrugDescription = 55;
inline constexpr int BadFee = 56;
inline constexpr int ValuationTableFull = 57;
inline constexpr int NoSuchValuation = 63;
inline constexpr int NotNowForbidden = 82;
inline constexpr int BadDeposit = 83;
inline constexpr int PaymentsSent = 91;
inline constexpr int GoodsDatabaseFull = 92;
inline constexpr int PaymentCancelFailed = 93;
inline constexpr int SalesOverflow = 94;
inline constexpr int InTransaction = 95;
// The constants from here on use four-digit numbers; kErrorCodes checks them against the same
// table as the smaller ones.
inline constexpr int AlreadyBegun = 1002;
inline constexpr int BadDiscount = 1004;
inline constexpr int MemoryFull = 1008;
inline constexpr int SameRates = 1020;
inline constexpr int UnknownCommand = 1022;
// Several refusal reasons can share one number only by sharing a constant; each name here maps to
// its own value.
inline constexpr int BadRange = 1024;
inline constexpr int TransmissionOverflow = 1026;
inline constexpr int WrongMode = 1031;
inline constexpr int PaperOut = 1037;
inline constexpr int NoData = 1046;
inline constexpr int BadGraphic = 1075;
inline constexpr int GraphicExists = 1076;
inline constexpr int AdvertMemoryFull = 1079;
inline constexpr int AdvertListFull = 1080;
inline constexpr int BadRecordDate = 1085;
inline constexpr int LoginRequired = 1121;
inline constexpr int LoginFailed = 1123;
}  // namespace err

// The numbers above, for the check that the printer error table has a text for each.
inline constexpr int kErrorCodes[] = {
    err::BadControlByte,
    err::BadParameterCount,
    err::BadParameter,
    err::BadDate,
    err::SalesNotZero,
    err::ClockChangeForbidden,
    err::BadRateCount,
    err::BadHeader,
    err::BadExtraLines,
    err::BadName,
    err::BadQuantity,
    err::BadRate,
    err::BadPrice,
    err::BadValue,
    err::ReceiptNotBegun,
    err::StornoFailed,
    err::PrintBufferFull,
    err::BadCashierName,
    err::BadPayment,
    err::BadTotal,
    err::TotalsOverflow,
    err::EndNotBegun,
    err::BadPaymentForm,
    err::CashOverflow,
    err::CashBelowZero,
    err::RecordExists,
    err::BadRateSymbol,
    err::BadCashDesk,
    err::BadCashierNumber,
    err::BadAmount,
    err::NoDrugDescription,
    err::BadFee,
    err::ValuationTableFull,
    err::NoSuchValuation,
    err::NotNowForbidden,
    err::BadDeposit,
    err::PaymentsSent,
    err::GoodsDatabaseFull,
    err::PaymentCancelFailed,
    err::SalesOverflow,
    err::InTransaction,
    err::AlreadyBegun,
    err::BadDiscount,
    err::MemoryFull,
    err::SameRates,
    err::UnknownCommand,
    err::BadRange,
    err::TransmissionOverflow,
    err::WrongMode,
    err::PaperOut,
    err::NoData,
    err::BadGraphic,
    err::GraphicExists,
    err::AdvertMemoryFull,
    err::AdvertListFull,
    err::BadRecordDate,
    err::LoginRequired,
    err::LoginFailed,
};

}  // namespace fpsim
