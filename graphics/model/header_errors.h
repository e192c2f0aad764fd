#pragma once

#include <string>
#include <string_view>

#include "core/errors.h"

// The header's own failures: each check of the header has its class, so a caller can tell
// them apart; all of them carry the message the user sees.
namespace fp::gfx {

class EPrintoutHeaderError : public Error {
public:
    using Error::Error;
};

#define FP_HEADER_ERROR(Name)                             \
    class Name : public EPrintoutHeaderError {            \
    public:                                               \
        using EPrintoutHeaderError::EPrintoutHeaderError; \
    };

FP_HEADER_ERROR(ETaxPayerNameNotPresent)
FP_HEADER_ERROR(EPostalCodeNotPresent)
FP_HEADER_ERROR(ECityNotPresent)
FP_HEADER_ERROR(ETooManyPostalCodeFields)
FP_HEADER_ERROR(ETooManyBuildingFields)
FP_HEADER_ERROR(ETooManyFlatFields)
FP_HEADER_ERROR(ETaxPayerNameTooLong)
FP_HEADER_ERROR(EPostalCodeTooLong)
FP_HEADER_ERROR(ECityTooLong)
FP_HEADER_ERROR(EBuildingTooLong)
FP_HEADER_ERROR(EFlatTooLong)
FP_HEADER_ERROR(EPostOfficeTooLong)
FP_HEADER_ERROR(EStreetTooLong)
FP_HEADER_ERROR(EAdditionalTooLong)
FP_HEADER_ERROR(ELineTooLong)
// Verify: a header read from the printer that fails a check.
FP_HEADER_ERROR(EInvalidPrintoutHeader)

#undef FP_HEADER_ERROR

// A reply or header file that is not ESC "P" ... ESC "\".
class EInvalidPacketFrame : public Error {
public:
    // `received`: the bytes as they came; the message shows them in printable form.
    explicit EInvalidPacketFrame(std::string_view received);
};

// A reply or file whose header body is cut short or holds impossible counts or kinds.
class EInvalidHeaderData : public ConversionError {
public:
    using ConversionError::ConversionError;
};

}  // namespace fp::gfx
