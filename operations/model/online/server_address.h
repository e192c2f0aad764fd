#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fp::ops::online {

// The servers an online printer reports to, in the order of their kind numbers.
inline constexpr const char* kServerKinds[] = {
    "Serwer Centrum Przetwarzania Danych", "Serwer aktualizacji oprogramowania",
    "Serwer e-paragonów", "Serwer czasu", "Serwer serwisowy"};
inline constexpr std::string_view kDefaultServerAddress = "https://cpd.repozytorium.example.pl";

// "@SERW" address CR kind "/"; the address goes as typed.
std::string ServerAddressBody(std::string_view address, int kind);
// "?SERW" kind "/".
std::string ServerAddressRequest(int kind);

struct ServerAddress {
    std::optional<int> kind;  // empty when the reply's kind is no number
    std::string address;
};
// The reply after "?SERW": kind "/" and address CR. Throws EInvalidPacketFrame when the reply
// is not framed.
ServerAddress DecodeServerAddress(std::string_view reply);

}  // namespace fp::ops::online
