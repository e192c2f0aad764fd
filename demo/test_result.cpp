/*
 * Builds the report line for a library call: success appends ": OK", while failure appends a
 * CRLF-indented line for each nonzero error code, carrying that code's message.
 */
#include "demo/test_result.h"

namespace fpdemo {

std::string TestResultText(bool result, const std::string& text, int lastError,
                           const std::string& lastErrorMessage, int lastNativeError,
                           const std::string& lastNativeErrorMessage) {
    if (result) return text + ": OK";
    std::string out = text + ": ErrorMessage occured";
    if (lastError != 0) out += "\r\n   LastError: " + lastErrorMessage;
    if (lastNativeError != 0) out += "\r\n   LastNativeError: " + lastNativeErrorMessage;
    return out;
}

}  // namespace fpdemo
