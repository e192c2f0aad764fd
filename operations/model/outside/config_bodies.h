#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "operations/model/outside/ticket_bodies.h"
#include "operations/model/transactions/body_context.h"

// Configuration commands outside the dialog's tree: non-fiscal printout options,
// descriptors, the drug order and the network settings.
namespace fp::ops {

std::string NonFiscalOptionsBody(int option);

// `left`: the text goes to the left ("Z lewej" marked).
std::string DescriptorBody(const BodyContext& ctx, const std::string& number,
                           const std::string& title, const std::string& mask, bool left);

struct DrugOrder {
    CalendarDay accepted, collected;
    bool receiptNumbered = false;  // "Paragon nr" ticked
    std::string copies, orderNumber, staff, patient, doctor, receiptNumber;
};
std::string DrugOrderBody(const BodyContext& ctx, const DrugOrder& v);

// Four dot-separated numbers 0-255 as three digits each ("192.168.001.010"); nothing for
// anything else.
std::optional<std::string> NormalisedIp(std::string_view text);

// Throw fp::Error with the user's message for an address that is not an IP address.
std::string NetworkSettingsBody(const std::string& ip, const std::string& mask,
                                const std::string& gateway);
struct NetworkService {
    int type = 0;
    bool active = false;
    bool serialFallback = false;
    std::string serverPort, hostIp, hostPort;
    int protocol = 0;  // TCP/IP, UDP
};
std::string NetworkServiceBody(const NetworkService& v);

}  // namespace fp::ops
