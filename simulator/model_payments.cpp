// Payment forms reported within a receipt before its closing: "$b".

#include "core/money.h"
#include "core/whole_number.h"
#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/state_rules.h"

namespace fpsim {

using fp::Money;

namespace {

constexpr long kLastForm = 10;  // 0 cash .. 7 currency .. 10 voucher
constexpr long kCurrencyForm = 7;
constexpr std::size_t kMaxReported = 32;
constexpr std::size_t kAuthorizationParams = 7;

enum Operation { ReportWithAuthorization = 0, Report = 1, Cancel = 2 };

// "{op};{form}$b" amount "/" name CR; the currency form "1;7;0;0;{change};{precision}$b"
// amount "/" name CR rate CR currency amount "/"; with authorization
// "{op};{form};0;0;{value type};{precision};{terminal}$b" amount "/" currency name CR rate CR
// currency amount "/" cashback "/". Operation 2 cancels a form reported earlier.
Outcome PaymentForm(PrinterState& state, const Command& cmd) {
    // An invoice's end takes the cash only: its other forms are reported as a receipt's are.
    if (state.mode != Mode::Invoice) Require(state, Need::ReceiptItem);
    if (cmd.params.size() < 2) throw Refusal{err::BadParameterCount};
    const long op = ParamOr(cmd, 0, -1);
    const long form = ParamOr(cmd, 1, -1);
    if (op != ReportWithAuthorization && op != Report && op != Cancel) {
        throw Refusal{err::BadParameter};
    }
    if (form < 0 || form > kLastForm) throw Refusal{err::BadPaymentForm};
    const bool authorization = cmd.params.size() == kAuthorizationParams;
    const long valueType = authorization ? ParamOr(cmd, 4, 0) : 0;
    if (valueType != 0 && valueType != 1) throw Refusal{err::BadParameter};

    FieldReader reader(cmd.fields);
    Money amount = reader.Amount(err::BadPayment);
    if (amount == 0) throw Refusal{err::BadPayment};
    std::string name = reader.OptionalText();
    Money inCurrency = 0;
    if (form == kCurrencyForm || authorization) {
        std::string rate = reader.Text();
        if (form == kCurrencyForm && !fp::ParseWholeNumberIn<long>(rate, 1, 999'999'999)) {
            throw Refusal{err::BadParameter};
        }
        inCurrency = reader.Amount(err::BadPayment);
        if (form == kCurrencyForm && inCurrency == 0) throw Refusal{err::BadPayment};
        if (authorization) reader.Amount(err::BadPayment);  // cashback
    }
    // A change handed out in that form counts against what was paid.
    if (valueType == 1) {
        amount = -amount;
        inCurrency = -inCurrency;
    }

    std::vector<ReportedPayment>& payments = state.document.payments;
    if (op == Cancel) {
        for (auto it = payments.begin(); it != payments.end(); ++it) {
            if (it->form == form && it->amount == amount) {
                payments.erase(it);
                return {};
            }
        }
        throw Refusal{err::PaymentCancelFailed};
    }
    if (payments.size() == kMaxReported) throw Refusal{err::BadPaymentForm};
    payments.push_back({static_cast<int>(form), amount, std::move(name), inCurrency});
    return {};
}

}  // namespace

void RegisterPayments(PrinterModel& model) {
    model.Register("$b", PaymentForm);
}

}  // namespace fpsim
