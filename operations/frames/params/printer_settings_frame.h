#pragma once

#include "core/printer_parameters.h"
#include "operations/frames/base/basic_frame.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace fpservice {

// "Parametry pracy drukarki": the printer's 323 working parameters in a grid (name, tick,
// value), read all or a range, the ticked ones sent. Passwords and PINs are masked and kept
// only in memory: neither the frame settings nor a recorded step get them.
class TPrinterSettingsFrame : public TSendOrReadFrame {
    Q_OBJECT

public:
    explicit TPrinterSettingsFrame(QWidget* parent = nullptr);

    // Grid columns.
    enum Column { NameColumn = 0, TickColumn = 1, ValueColumn = 2 };

    QComboBox* CommandVersion = nullptr;
    QSpinBox* FromParameter = nullptr;
    QSpinBox* ToParameter = nullptr;
    QLineEdit* SearchText = nullptr;
    QPushButton* SearchButton = nullptr;
    QTableWidget* Parameters = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
    void GetSendPackets(fp::ops::TPackets& packets) override;
    void ProcessReply(const std::string& reply) override;
    // Shown with its page: the values are read first, unless they have been.
    void PageShown() override;

    // The row of a parameter number; -1 for a number the printer does not have.
    static int Row(int number);
    bool ParametersRead() const { return read_; }
    bool Ticked(int row) const;
    void SetTicked(int row, bool ticked);
    // The value as the printer gets it, secrets included (Windows-1250).
    std::string Value(int row) const;
    // Selects the next parameter whose name holds the search text.
    void Search();

protected:
    void DryRun(const fp::ops::CollectingEngine& collector) override;

private:
    void CellChanged(int row, int column);
    void Typed(int row, const QString& text);
    void UpdateSecretInput();
    bool IsSwitchCell(int row, int column) const;

    bool read_ = false;
    bool normalizing_ = false;
    // The numbers the last read asked for: the values it does not bring are not held.
    int readFrom_ = 0;
    int readTo_ = fp::kLastPrinterParameter;
};

}  // namespace fpservice
