#pragma once

#include <string>
#include <string_view>

#include "core/command_names.h"
#include "operations/model/outside/ticket_bodies.h"
#include "operations/model/transactions/body_context.h"

// The discount server's commands: a discount on a receipt line, discount rules for goods,
// goods looked up by EAN, and the rule table emptied.
namespace fp::ops {

struct Moment {
    CalendarDay day;
    int hour = 0, minute = 0, second = 0;
};

std::string LineDiscountBody(const BodyContext& ctx, const std::string& position,
                             const std::string& grosze, const std::string& description);

struct DiscountRule {
    Moment start, stop;
    std::string ean, price, promotionId, limit;
};
std::string DiscountRuleBody(const DiscountRule& rule);
std::string DiscountRuleRequest(const std::string& ean);
inline constexpr std::string_view kResetDiscountsBody = fp::names::code::kDiscountsReset;

struct DiscountRuleReply {
    bool found = false;
    std::string price, promotionId, limit;
};
DiscountRuleReply DecodeDiscountRule(std::string_view reply);
// "Promocja znaleziona" or "Brak promocji".
std::string DiscountRuleState(const DiscountRuleReply& reply);

std::string GoodsRequest(const std::string& ean);
struct GoodsReply {
    bool found = false;
    std::string price;
};
GoodsReply DecodeGoods(std::string_view reply);
// "Towar znaleziony" or "Brak towaru w bazie".
std::string GoodsState(const GoodsReply& reply);

}  // namespace fp::ops
