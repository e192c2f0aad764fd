#pragma once

#include <string>

#include "core/errors.h"
#include "core/link_id.h"

namespace fp {

// A long run (a replay, a generation, a fiscal memory read) whose printer stopped answering
// ends with this message, once, instead of taking the silence for answers.
inline constexpr const char* kPrinterSilentMessage =
    "Drukarka przestała odpowiadać: nie otrzymano odpowiedzi w wyznaczonym czasie.";

// No link is chosen. For the second link, which few set, it is said which and where.
inline std::string NoPortMessage(LinkId link) {
    if (link == LinkId::Main) return "Wybierz port";
    return "Wybierz port\r\nDrugi port (PC2) nie jest wybrany: ustaw go w \"Ustawienia...\", "
           "na zakładce \"Komunikacja\", w polu \"PC2\".";
}

// Link and transmission failures.
class EFS115CommError : public Error {
public:
    using Error::Error;
};

// Nothing came from the printer in time.
class EFS115Timeout : public EFS115CommError {
public:
    using EFS115CommError::EFS115CommError;
};

// The user confirmed cancelling a transfer.
class EFS115UserBreak : public EFS115CommError {
public:
    using EFS115CommError::EFS115CommError;
};

// An error the printer reported after a checked command.
class EFS115Error : public Error {
public:
    using Error::Error;
};

// A TCP reply abandoned by the user (its message box has already been shown).
class ECommError : public Error {
public:
    using Error::Error;
};

// Something came that is no answer of the expected form (its message has been shown).
class EGarbledReply : public ECommError {
public:
    using ECommError::ECommError;
};

// The TCP connection could not be made.
class ECanNotConnect : public Error {
public:
    using Error::Error;
};

}  // namespace fp
