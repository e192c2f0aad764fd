/*
 * Builds the bodies of the cash-transfer, cash-state and cashier commands as plain strings. Each
 * body is a leading parameter, then the command code, then texts and amounts. The leading
 * parameter is either the engine's ignored parameter or a fixed number. Texts are converted by the
 * BodyContext and ended by CR, and amounts are ended by "/". The functions keep no state and read
 * only the context and their arguments.
 */
#include "operations/model/transactions/cash_bodies.h"
#include "core/command_names.h"

#include <vector>

namespace fp::ops {

using namespace names::code;

namespace {

// Picks the Polish leading parameter. The euro currency and the signature place each select a
// fixed prefix. Only when neither is set does the engine's ignored parameter go.
std::string PolishPrefix(const BodyContext& ctx, const CashTransfer& v) {
    if (v.euro) return v.signaturePlace ? "99;1" : "99";
    if (v.signaturePlace) return "0;1";
    return ctx.Ignored();
}

}  // namespace

std::string CashTransferBody(const BodyContext& ctx, const std::string& code,
                             const CashTransfer& v) {
    // The Macedonian layout always sends the till and cashier names through OptionalData, even
    // when both are empty. The second amount and currency follow the names.
    if (v.macedonian) {
        return ctx.Ignored() + code + ctx.Amount(v.value1) + "/" + ctx.OptionalData() +
               ctx.Amount(v.value2) + "/" + ctx.Text(v.currency2) + "\r";
    }
    // The order is fixed: till name, cashier name, confirmation, person. Popping the empty ones
    // from the back keeps any gap before a given text. For example, with empty names, confirmation
    // "A" and no person, the texts are "\r\r" + "A\r".
    std::vector<std::string> texts = {ctx.CashName(), ctx.CashierName(),
                                      v.useConfirmation ? v.confirmation : std::string(),
                                      v.usePerson ? v.person : std::string()};
    while (!texts.empty() && texts.back().empty()) texts.pop_back();
    std::string body = PolishPrefix(ctx, v) + code + ctx.Amount(v.value1) + "/";
    for (const auto& text : texts) body += ctx.Text(text) + "\r";
    return body;
}

std::string CashStateBody(const BodyContext& ctx) {
    std::string body = ctx.Ignored() + kCashState;
    if (ctx.OptionalDataSet()) body += ctx.OptionalData();
    return body;
}

std::string CashierLoginBody(const BodyContext& ctx, const std::string& cashier,
                             const std::string& cashDesk, bool withPassword,
                             const std::string& password) {
    const std::string names = ctx.Text(cashier) + "\r" + ctx.Text(cashDesk) + "\r";
    // With a password the leading parameter is 6 in place of the ignored one, and the password
    // follows the names with its own CR.
    if (withPassword) return std::string("6") + kCashierLogin + names + password + "\r";
    return ctx.Ignored() + kCashierLogin + names;
}

std::string CashierLogoutBody(const BodyContext& ctx, const std::string& cashier,
                              const std::string& cashDesk) {
    return ctx.Ignored() + kCashierLogout + ctx.Text(cashier) + "\r" + ctx.Text(cashDesk) + "\r";
}

std::string CashierPasswordChangeBody(const std::string& oldPassword,
                                      const std::string& newPassword) {
    // The old and new passwords are sent without conversion, like every other password here.
    return std::string("5") + kCashierLogin + oldPassword + "\r" + newPassword + "\r";
}

std::string CashierAddBody(const BodyContext& ctx, const std::string& cashier,
                           const std::string& password) {
    return std::string("2") + kCashierLogin + ctx.Text(cashier) + "\r" + password + "\r";
}

std::string CashierRemoveBody(const BodyContext& ctx, const std::string& cashier) {
    return std::string("3") + kCashierLogin + ctx.Text(cashier) + "\r";
}

std::string CashiersClearBody() {
    return std::string("4") + kCashierLogin;
}

}  // namespace fp::ops
