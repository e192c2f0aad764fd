/*
 * Builds the first and follow-up network-interface requests and turns each reply into a block of
 * labelled lines. Each block comes with a flag that says whether to ask for the next interface.
 */
#include "operations/model/replies/network_interfaces.h"

#include "core/command_names.h"
#include "core/cp1250.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops {

using namespace names::code;

namespace {

// A missing flag stays empty rather than reading as "tak".
std::string YesNo(const std::string& flag) {
    if (flag.empty()) return {};
    // Any flag other than "0", however written, reads as "tak".
    return flag == "0" ? "nie" : "tak";
}

}  // namespace

std::string NetworkInterfacesRequest(bool first) {
    return first ? std::string("0") + kNetworkInterfaces : std::string("1") + kNetworkInterfaces;
}

NetworkInterfacesStep DecodeNetworkInterface(std::string_view reply) {
    NetworkInterfacesStep step;
    FieldReader fields(reply);
    // The frame start ESC "P" is skipped, so the next field, ended by "$if", is the printer's more
    // flag.
    fields.Skip("\x1bP");
    if (fields.Next(kNetworkInterfacesReply) != "1" || !fields.Complete()) {
        step.lines.push_back("--- KONIEC ODCZYTU ---");
        return step;
    }
    for (std::string_view label :
         {"Nazwa interfejsu: ", "Adrec MAC: ", "Adres IP: ", "Maska: ", "Brama: "})
        step.lines.push_back(std::string(label) + Cp1250ToUtf8(fields.Next("\r")));
    step.lines.push_back("Bezprzewodowy: " + YesNo(fields.Next("/")));
    step.lines.push_back("Aktywny: " + YesNo(fields.Next("/")));
    step.lines.emplace_back();
    // The loop continues only when the reader reports the whole interface as read.
    step.more = fields.Complete();
    return step;
}

}  // namespace fp::ops
