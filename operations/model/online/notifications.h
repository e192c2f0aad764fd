#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fp::ops::online {

// What a printer can tell its host about, bit k of the flag mask being item k. The items
// marked "(ENQ)" or "(CAN)" are announced on the link by that byte.
inline constexpr const char* kNotificationFlags[32] = {
    "Włączenie",
    "Rozpoczęcie paragonu",
    "Pozycja paragonu (także opakowania i storna)",
    "Forma płatności",
    "Zakończenie paragonu",
    "Pojawienie sie danych na porcie PP1",
    "Wysłanie wszystkich danych przez port PP1 (pusta kolejka nadawcza)",
    "Zmiana sygnałów modemowych wejściowych portu PP1",
    "Pojawienie się danych na porcie PP2",
    "Wysłanie wszystkich danych przez port PP2",
    "Zmiana sygnałów modemowych wejściowych portu PP2",
    "Rozpoczęcie wydruku (nie paragonu)",
    "Zakończnie wydruku (nie paragonu)",
    "Wyłączenie (CAN)",
    "Pojawienie się danych na porcie PP3m (ENQ)",
    "Wysłanie wszystkich danych przez port PP3m (pusta kolejka nadawcza) (ENQ)",
    "Zmiana sygnałów modemowych wejściowych portu PP3m (ENQ)",
    "Pojawienie się danych na porcie CON (znaki z klawiatury) (ENQ)",
    ("Pojawienie się danych na porcie SBCR (znaki ze skanera kodów kreskowych w trybie "
     "konsoli) (ENQ)"),
    "Wejście w tryb konsoli CON samodzielnie przez użytkownika (ENQ)",
    "Wyjście z trybu konsoli CON samodzielnie przez użytkownika (ENQ)",
    "Transakcja sprzedaży",
    "Transakcja lojalnościowa",
    "Anulowanie transakcji",
    "Pojawienie się danych na porcie PP4n (ENQ)",
    "Wysłanie wszystkich danych przez port PP4n (pusta kolejka nadawcza)",
    "Pojawienie się danych na porcie PP5n (ENQ)",
    "Wysłanie wszystkich danych przez port PP5n (pusta kolejka nadawcza)",
    "Nawiązanie połączenia sieciowego na porcie PP4n (ENQ)",
    "Rozłączenie połączenia sieciowego na porcie PP4n (ENQ)",
    "Nawiązanie połączenia sieciowego na porcie PP5n (ENQ)",
    "Rozłączenie połączenia sieciowego na porcie PP5n (ENQ)",
};

inline constexpr const char* kNotificationActions[] = {
    "0 - zeruj powiadomienia i opcje trwale do powiadomień domyślnych",
    "1 - ustaw powiadomienia i opcje tymczasowe (do wyłączenia)",
    "2 - ustaw powiadomienia i opcje trwale",
    "90 - anuluj blokadę funkcji PC",
    "99 - blokuj funkcje portu PC na 5s od czasu wysłania tego rozkazu",
};
inline constexpr int kDefaultNotificationAction = 1;

// Bit 31 is a flag like the others: the masks are unsigned 32-bit values throughout, and
// every flag ticked is 4294967295.
using FlagMask = std::uint32_t;
inline constexpr FlagMask kAllNotificationFlags = 0xFFFFFFFFu;

// Bits 0 and 1 of the special mask: the PC port is held for 5 s after a receipt's end, after
// the end of another printout.
inline constexpr unsigned kHoldAfterReceipt = 1u;
inline constexpr unsigned kHoldAfterPrintout = 2u;

// The flags whose notification is answered by emptying a port's queue when "Czyść" is
// ticked (data on PP1, data on PP2).
inline constexpr int kDataOnPP1 = 5;
inline constexpr int kDataOnPP2 = 8;

inline constexpr std::string_view kNotificationsRequest = "9^e//";

// The bytes a printer sends unasked when it has something to tell: ENQ, or CAN as it goes off.
inline constexpr char kNotifyEnq = 0x05;
inline constexpr char kNotifyCan = 0x18;
inline bool IsNotificationSignal(std::string_view bytes) {
    return bytes.size() == 1 && (bytes[0] == kNotifyEnq || bytes[0] == kNotifyCan);
}

// The number an action's text starts with (its first two characters); 0 when none.
int NotificationAction(std::string_view actionText);
// "{action}^e{flags}/{special}/", both masks in decimal.
std::string NotificationsBody(int action, FlagMask flags, unsigned special);

struct Notifications {
    std::optional<FlagMask> flags;  // empty when the reply's mask is no 32-bit number
    std::optional<unsigned> special;
};
// The reply after "^e": flag mask "/" special mask "/". The caller checks frame and checksum.
Notifications DecodeNotifications(std::string_view reply);

// The texts (UTF-8) of the flags set in `mask`, lowest bit first.
std::vector<std::string> NotificationTexts(FlagMask mask);
// The line that opens each read in the memo, with the time it came.
std::string NotificationsHeading(std::string_view time);
// What goes back on the PC2 link for the flags in `mask` when "Czyść" is ticked: the tunnel
// command that empties the port the data came on.
std::vector<std::string> QueueClearings(FlagMask mask);

}  // namespace fp::ops::online
