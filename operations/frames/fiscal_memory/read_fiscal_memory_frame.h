#pragma once

#include <cstdint>

#include "operations/frames/base/basic_frame.h"
#include "operations/model/fiscal_memory/read_commands.h"
#include "operations/model/fiscal_memory/read_loop.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace fp::ops {
class TDateTimeSelector;
}

namespace fpservice {

// "Odczyt pamięci fiskalnej": the records of the fiscal memory one by one, from a date and
// time or from a record number, as labelled lines, up to the printer's end-of-data record.
// The read itself is the reader's one loop; the frame is its link and its page.
class TReadFiscalMemoryFrame : public TSendAndReadFrame,
                               private fp::ops::fm::ReadLink,
                               private fp::ops::fm::ReadHost {
    Q_OBJECT

public:
    explicit TReadFiscalMemoryFrame(QWidget* parent = nullptr);

    QLabel* VersionLabel = nullptr;
    QComboBox* Version = nullptr;
    QCheckBox* HexadecimalFormat = nullptr;
    QLabel* RangeTypeLabel = nullptr;
    QComboBox* RangeType = nullptr;
    fp::ops::TDateTimeSelector* FromDate = nullptr;
    QLineEdit* FromNumber = nullptr;
    QLabel* DataLabel = nullptr;
    QPlainTextEdit* Data = nullptr;

    // 0 idle, 1 the next GetPackets builds the start command, 2 the next-record command.
    std::uint8_t Phase = 0;
    // 0 nothing read yet, 2 reading, 3 the end-of-data record was seen.
    std::uint8_t ReadState = 0;
    std::int32_t RecordNumber = 0;
    // A printer that never sends the end-of-data record is cut off after this many records.
    int MaxRecords = fp::ops::fm::kMaxRecords;

    void Execute() override;
    void GetPackets(fp::ops::TPackets& packets) override;
    void ProcessReply(const std::string& reply) override;

    std::string BuildStartByDate() const;
    std::string BuildStartByNumber() const;
    std::string BuildReadNext() const;

private:
    void RangeTypeChange();

    void Prepare() override;
    bool SendStart(const std::string& body) override;
    std::optional<std::string> Request(const std::string& body) override;
    fp::ProtocolKind Kind() const override;
    std::string ToWindows(std::string_view text) const override;
    bool Record(const fp::ops::fm::FiscalRecord& record) override;
};

}  // namespace fpservice
