/*
 * Turns the "?e" reply into the text of the State label. It reads the printout number and then the
 * state code, and fills the number into the text chosen for that state.
 */
#include "operations/model/replies/ereceipt_state.h"

#include "core/command_names.h"
#include "core/cp1250.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops {

using namespace names::code;

std::string EReceiptStateText(std::string_view reply) {
    FieldReader fields(reply);
    fields.Skip(kEReceiptState);
    // This read has to come first, because the reader takes fields in reply order and the printout
    // number comes before the state.
    const std::string printout = Cp1250ToUtf8(fields.Next("/"));
    constexpr Choice kStates[] = {
        {1, "Numer wydruku: %s\r\ne-paragon został wysłany."},
        {2, "Numer wydruku: %s\r\ne-paragon nie został wysłany.\r\nParagon został wydrukowany."},
        {3,
         "Numer wydruku: %s\r\ne-paragon nie został wysłany.\r\nPonawiane będą próby jego "
         "wysłania."}};
    const std::string_view* text = FindChoice(kStates, fields.Next("/"));
    return Fill(text ? *text : "Numer wydruku: %s", printout);
}

}  // namespace fp::ops
