#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/framing.h"
#include "operations/model/fiscal_memory/read_commands.h"
#include "operations/model/fiscal_memory/record_decoder.h"

// One fiscal memory read as the reader's page and fpcli both run it: the start command, which
// the printer does not answer, then one next-record request per record up to the end-of-data
// record. An end-of-data record at once has the start sent once more, since a start lost on
// the line looks the same.
namespace fp::ops::fm {

// The link a read goes over.
class ReadLink {
public:
    virtual ~ReadLink() = default;
    // Before the start command: pending input is dropped, unless the engine reads the
    // printer's status after every command (that input is then the engine's).
    virtual void Prepare() = 0;
    // The start command; false when it could not be sent (the engine has said why).
    virtual bool SendStart(const std::string& body) = 0;
    // One next-record request and its reply as read, empty when none came; nothing when the
    // request could not be sent.
    virtual std::optional<std::string> Request(const std::string& body) = 0;
    virtual ProtocolKind Kind() const = 0;
    // The printer's character set to Windows-1250.
    virtual std::string ToWindows(std::string_view text) const = 0;
};

// Where the records go.
class ReadHost {
public:
    virtual ~ReadHost() = default;
    // One decoded record; false ends the read after it (a Stop, or the end of a wanted range).
    virtual bool Record(const FiscalRecord& record) = 0;
};

struct ReadPlan {
    std::string start;  // BuildStartByDate or BuildStartByNumber
    std::string next;   // BuildReadNext
    int maxRecords = kMaxRecords;
};

enum class ReadEnd {
    EndOfData,  // the printer's end-of-data record came
    Stopped,    // the host wanted no more
    Unsent,     // a command could not be sent
    Silent,     // a request went unanswered: nothing more was sent
};

struct ReadResult {
    ReadEnd end = ReadEnd::EndOfData;
    int records = 0;  // replies decoded
};

// Runs one read. A reply that is no fiscal memory record ends it with the decoder's
// exception, a printer that never sends its end-of-data record with fp::Error
// (TooManyRecordsMessage) after plan.maxRecords; link failures pass through.
ReadResult ReadFiscalMemory(ReadLink& link, const ReadPlan& plan, ReadHost& host);

}  // namespace fp::ops::fm
