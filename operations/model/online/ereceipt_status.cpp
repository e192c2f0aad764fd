/*
 * Reads the reply to the e-receipt queue request into five captioned memo lines, converting each
 * field from Windows-1250 to UTF-8.
 */
#include "operations/model/online/ereceipt_status.h"

#include "core/command_names.h"
#include "core/cp1250.h"
#include "core/errors.h"
#include "frameio/packet_checks.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops::online {

using namespace names::code;

std::vector<std::string> DecodeEReceiptQueue(std::string_view reply) {
    if (!IsFramed(reply)) throw EInvalidPacketFrame(reply);
    FieldReader fields(reply);
    // A missing marker is acted on only after all five fields are read, together with any leftover
    // bytes, so both faults give the same error.
    const bool marked = fields.Skip(kEReceiptTasksReply);
    std::vector<std::string> lines;
    for (const char* caption : {"Ostatni ID: ", "Ostatni JPK ID: ", "Ostatnia transakcja: ",
                                "Ostatni dodany JPKID: ", "Ostatnia dodana transakcja: "})
        lines.push_back(caption + Cp1250ToUtf8(fields.Next("/")));
    if (!marked || !fields.Complete())
        throw Error("Odpowiedź drukarki na odczyt stanu e-paragonów ma nieprawidłową postać.");
    return lines;
}

}  // namespace fp::ops::online
