/*
 * Builds the discount server's request bodies and reads its replies. Rule and goods lookups are
 * sent with the EAN ended by CR. The replies are read with FieldReader after their command code,
 * as "/"-separated fields. The two *State functions turn the found flag into the Polish status
 * text shown to the user.
 */
#include "operations/model/outside/discount_server.h"

#include <cstdio>

#include "core/command_names.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops {

using namespace names::code;

namespace {

// "YY;MM;DD;HH;NN;SS"
std::string MomentText(const Moment& m) {
    // Each part is zero-padded to two digits, and the year keeps only its last two digits (year %
    // 100).
    char text[32];
    std::snprintf(text, sizeof text, "%02d;%02d;%02d;%02d;%02d;%02d", m.day.year % 100, m.day.month,
                  m.day.day, m.hour, m.minute, m.second);
    return text;
}

}  // namespace

std::string LineDiscountBody(const BodyContext& ctx, const std::string& position,
                             const std::string& grosze, const std::string& description) {
    return kServerLineDiscount + position + "/" + grosze + "/" + ctx.Text(description) + "\r";
}

std::string DiscountRuleBody(const DiscountRule& rule) {
    // The start and stop moments are joined by ";" ahead of the command code. The EAN ends with
    // CR, and price, promotion id and limit each end with "/".
    return MomentText(rule.start) + ";" + MomentText(rule.stop) + kDiscountRuleSet + rule.ean +
           "\r" + rule.price + "/" + rule.promotionId + "/" + rule.limit + "/";
}

std::string DiscountRuleRequest(const std::string& ean) {
    return kDiscountRuleRead + ean + "\r";
}

// Fields are taken in order after the read code. `found` is true only when the first field is
// exactly "1", and the price, promotion id and limit are kept as the printer's text.
DiscountRuleReply DecodeDiscountRule(std::string_view reply) {
    FieldReader fields(reply);
    DiscountRuleReply out;
    fields.Skip(kDiscountRuleRead);
    out.found = fields.Next("/") == "1";
    out.price = fields.Next("/");
    out.promotionId = fields.Next("/");
    out.limit = fields.Next("/");
    return out;
}

std::string DiscountRuleState(const DiscountRuleReply& reply) {
    return reply.found ? "Promocja znaleziona" : "Brak promocji";
}

std::string GoodsRequest(const std::string& ean) {
    return kArticleExists + ean + "\r";
}

// Same layout as the rule reply, but with only the found flag and the price.
GoodsReply DecodeGoods(std::string_view reply) {
    FieldReader fields(reply);
    GoodsReply out;
    fields.Skip(kArticleExists);
    out.found = fields.Next("/") == "1";
    out.price = fields.Next("/");
    return out;
}

std::string GoodsState(const GoodsReply& reply) {
    return reply.found ? "Towar znaleziony" : "Brak towaru w bazie";
}

}  // namespace fp::ops
