#pragma once

#include <string>

#include "core/command_names.h"
#include "operations/model/transactions/body_context.h"

namespace fp::ops {

// Cash paid into or out of the till ("#i" / "#d").
struct CashTransfer {
    bool macedonian = false;
    std::string value1;
    bool euro = false;  // currency 1: "EUR" rather than "PLN"
    bool signaturePlace = false;
    bool useConfirmation = false;
    std::string confirmation;
    bool usePerson = false;  // the contributor or the payer
    std::string person;
    std::string value2;  // Macedonian only
    std::string currency2;
};

// `code` is "#i" or "#d". Of the four trailing texts of the Polish layout the empty ones at
// the end are left out; an empty one before a given one goes as a CR alone.
std::string CashTransferBody(const BodyContext& ctx, const std::string& code,
                             const CashTransfer& v);
std::string CashStateBody(const BodyContext& ctx);

// Cashier passwords go as typed: the printer compares the bytes it was given when the
// cashier was added, so converting them in one command and not in another would lock out
// every cashier whose password holds a Polish letter.
std::string CashierLoginBody(const BodyContext& ctx, const std::string& cashier,
                             const std::string& cashDesk, bool withPassword,
                             const std::string& password);
std::string CashierLogoutBody(const BodyContext& ctx, const std::string& cashier,
                              const std::string& cashDesk);
std::string CashierPasswordChangeBody(const std::string& oldPassword,
                                      const std::string& newPassword);
std::string CashierAddBody(const BodyContext& ctx, const std::string& cashier,
                           const std::string& password);
std::string CashierRemoveBody(const BodyContext& ctx, const std::string& cashier);
std::string CashiersClearBody();
inline const std::string kCashierStatusRequest = std::string("1") + fp::names::code::kCashierLogin;
inline const std::string kCashierListFirst = std::string("7;0") + fp::names::code::kCashierLogin;
inline const std::string kCashierListNext = std::string("7;1") + fp::names::code::kCashierLogin;

}  // namespace fp::ops
