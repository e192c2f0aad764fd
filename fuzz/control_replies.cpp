// The replies the control pages and frames decode: clock, version, sale check, exchange
// rate, current receipt value, authorisation state, tests, paper length, cash information,
// goods database and configuration changes. Any reply gives a result or fp::Error.
#include "fuzz/fuzz_support.h"
#include "operations/model/control/cash_information.h"
#include "operations/model/control/control_queries.h"
#include "operations/model/control/database_replies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fp::ops::control;
    const std::string_view reply = fpfuzz::AsText(data, size);
    for (int k = 0; k < 4; ++k) {
        const auto kind = static_cast<fp::ProtocolKind>(k);
        fpfuzz::AllowingErrors([&] { DecodeClock(reply, kind); });
        for (bool shortForm : {false, true})
            SplitVersion(DecodeVersion(reply, kind, shortForm), shortForm);
        DecodeSaleAllowed(reply, kind);
        DecodeExchangeRate(reply, kind);
        DecodeCurrentReceiptValue(reply, kind);
        AuthorizationDescription(DecodeAuthorizationState(reply, kind).state);
        DecodePrinterTest(reply, kind);
        DecodePaperLength(reply, kind);
        for (auto form :
             {CashInfoReply::Status, CashInfoReply::StatusU, CashInfoReply::StatusMacedonian,
              CashInfoReply::FiscalMemory, CashInfoReply::LastDocument})
            DecodeCashInformation(form, reply, kind, '-');
    }
    DecodeDatabaseRecord(reply);
    DecodeConfigChange(reply);
    return 0;
}
