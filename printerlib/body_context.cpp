/*
 * Gives the shared command builders a Mazovia context with "." decimals, and passes text and money
 * on in field form.
 */
#include "printerlib/body_context.h"

#include "printerlib/text_codec.h"

namespace fplib::bodies {

fp::cmd::BuildContext Context() {
    fp::cmd::BuildContext ctx;
    ctx.charset = fp::PrinterCharset::Mazovia;
    ctx.systemDecimalSeparator = '.';
    return ctx;
}

std::string Ansi(const std::string& utf8) {
    return FieldText(utf8);
}

std::string Money(Currency value) {
    return FormatCurrency(value, 2);
}

}  // namespace fplib::bodies
