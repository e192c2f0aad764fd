/*
 * Builds the bodies that set and read a server address by its kind number, and decodes the read
 * reply into a kind and an address.
 */
#include "operations/model/online/server_address.h"

#include "core/command_names.h"
#include "frameio/packet_checks.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops::online {

using namespace names::code;

std::string ServerAddressBody(std::string_view address, int kind) {
    // The setting body puts the address before the kind, while the read reply puts the kind first.
    return kServerAddress + std::string(address) + '\r' + std::to_string(kind) + '/';
}

std::string ServerAddressRequest(int kind) {
    return kServerAddressRead + std::to_string(kind) + '/';
}

ServerAddress DecodeServerAddress(std::string_view reply) {
    // An unframed reply throws before any field is read.
    if (!IsFramed(reply)) throw EInvalidPacketFrame(reply);
    FieldReader fields(reply);
    fields.Skip(kServerAddressRead);
    ServerAddress out;
    out.kind = WholeNumber(fields.Next("/"));
    out.address = fields.Next("\r");
    return out;
}

}  // namespace fp::ops::online
