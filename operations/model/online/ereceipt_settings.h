#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fp::ops::online {

// The pages of "Ustawienia e-paragonu", by item of "SettingsType".
enum class EReceiptPage { Basic = 0, Server = 1, Extended = 2 };

// The values of the page's controls: combo indexes (-1 for none), texts as typed.
struct EReceiptSettings {
    std::string server;
    int encryption = 0;
    int format = 0;  // item index: 0 "Dane", 1 "Obraz i dane"
    int protocol = 0;
    std::string key;
    int mode = 0;
    std::string confirmationTimeout;
    std::string displayTime;
    bool internetCheck = false;
};

// "@EPAR", "1@EPAR" or "2@EPAR" with the fields of the page.
std::string EReceiptSendBody(EReceiptPage page, const EReceiptSettings& v);
// "?EPAR" on the basic page, "1?EPAR" on the extended one; nothing on the server page.
std::optional<std::string> EReceiptReadRequest(EReceiptPage page);

// The reply after "?EPAR": server CR, encryption/format/protocol/ key CR and, on the extended
// page, mode/time-out/display time/internet check/. A field that is no number gives -1, so
// the combo loses its selection; the format comes back as its item index.
struct EReceiptReply {
    std::string server;
    int encryption = -1;
    int format = -1;
    int protocol = -1;
    std::string key;
    int mode = -1;
    std::string confirmationTimeout;
    std::string displayTime;
    bool internetCheck = false;
};
// Throws EInvalidPacketFrame when the reply is not framed.
EReceiptReply DecodeEReceiptSettings(std::string_view reply, EReceiptPage page);

}  // namespace fp::ops::online
