#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fp::ops::online {

// "2?EPa" sends the e-receipts waiting in the queue now; "3?EPa" sends the last one again;
// "1?EPa" reads the queue's state.
inline constexpr std::string_view kEReceiptSendWaiting = "2?EPa";
inline constexpr std::string_view kEReceiptSendLastAgain = "3?EPa";
inline constexpr std::string_view kEReceiptQueueRequest = "1?EPa";

// The reply after "$EPa": last sending's id "/", its JPK id "/", its transaction "/", the JPK
// id last added to the queue "/" and its transaction "/", as the memo's lines (UTF-8).
// Throws EInvalidPacketFrame when the reply is not framed and fp::Error when it is not of
// that form.
std::vector<std::string> DecodeEReceiptQueue(std::string_view reply);

}  // namespace fp::ops::online
