#include "operations/model/online/server_address.h"

#include "frameio/packet_checks.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops::online {

std::string ServerAddressBody(std::string_view address, int kind) {
    return "@SERW" + std::string(address) + '\r' + std::to_string(kind) + '/';
}

std::string ServerAddressRequest(int kind) {
    return "?SERW" + std::to_string(kind) + '/';
}

ServerAddress DecodeServerAddress(std::string_view reply) {
    if (!IsFramed(reply)) throw EInvalidPacketFrame(reply);
    FieldReader fields(reply);
    fields.Skip("?SERW");
    ServerAddress out;
    out.kind = WholeNumber(fields.Next("/"));
    out.address = fields.Next("\r");
    return out;
}

}  // namespace fp::ops::online
