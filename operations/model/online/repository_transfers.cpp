/*
 * Turns the reply to the repository-transfers request into four labelled memo lines.
 */
#include "operations/model/online/repository_transfers.h"

#include "core/command_names.h"
#include "frameio/packet_checks.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops::online {

using namespace names::code;

std::vector<std::string> DecodeRepositoryTransfers(std::string_view reply) {
    // The frame is checked before any field is read, so a broken reply throws instead of giving
    // partial lines.
    if (!IsFramed(reply)) throw EInvalidPacketFrame(reply);
    FieldReader fields(reply);
    fields.Skip(kRepositoryTransfers);
    std::vector<std::string> lines;
    // The first two fields end with CR and the last two with '/', and they are read in the reply's
    // order.
    lines.push_back("Ostatnia wysyłka: " + fields.Next("\r"));
    lines.push_back("Ostatnia potwierdzona wysyłka: " + fields.Next("\r"));
    lines.push_back("Rekordy JPK do wysłania: " + fields.Next("/"));
    lines.push_back("Ostatni wysłany JPK: " + fields.Next("/"));
    return lines;
}

}  // namespace fp::ops::online
