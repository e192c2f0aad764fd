#pragma once

#include "operations/frames/base/basic_frame.h"
#include "operations/model/transactions/line_grid_file.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
class QTableWidget;

namespace fpservice {

// A grid of receipt lines sent one packet a row, numbered from "Nr linii", and kept in files.
class LineGridFrame : public TSendFrame {
    Q_OBJECT

public:
    QSpinBox* LineNumber = nullptr;
    QTableWidget* Lines = nullptr;
    QCheckBox* ClearLinesAfterSend = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
    void Execute() override;
    // A receipt or invoice has been opened: its lines count from 1 again.
    void ResetLineNumber();

    fp::ops::GridRows GridRows() const;
    void SetGridRows(const fp::ops::GridRows& rows);
    void SaveLinesFile(const QString& path) const;
    void LoadLinesFile(const QString& path);

protected:
    // Both grids keep receipt lines; only the filter and suffix tell their files apart.
    struct FileTexts {
        QString filter, suffix;
        QString saveTitle = QStringLiteral("Do jakiego pliku zapisać linie paragonu?");
        QString openTitle = QStringLiteral("Z jakiego pliku odczytać linie paragonu?");
        QString saveFailed = QStringLiteral("Zapis linii paragonu nie powiódł się...");
        QString openFailed = QStringLiteral("Odczyt linii paragonu nie powiódł się...");
    };
    LineGridFrame(const QStringList& titles, FileTexts files, QWidget* parent);
    // One body for a data row whose name is given.
    virtual std::string LineBody(int lineNumber, int row) = 0;
    QHBoxLayout* Tools() const { return tools_; }

private:
    // "Zapisz..." (save) or "Wczytaj..." through its file dialog.
    void FileClick(bool save);

    FileTexts files_;
    QHBoxLayout* tools_ = nullptr;
};

// The sale lines of an open receipt, typed into a grid and sent line by line.
class TReceiptLinesFrame : public LineGridFrame {
    Q_OBJECT

public:
    explicit TReceiptLinesFrame(QWidget* parent = nullptr);

    QComboBox* Protocol = nullptr;
    QCheckBox* TicketVersion = nullptr;

protected:
    std::string LineBody(int lineNumber, int row) override;

private:
    void ProtocolChange();
};

// The sale lines of an open pharmacy receipt, typed into a grid.
class TPharmacyReceiptLinesFrame : public LineGridFrame {
    Q_OBJECT

public:
    explicit TPharmacyReceiptLinesFrame(QWidget* parent = nullptr);

    QComboBox* Protocol = nullptr;

protected:
    std::string LineBody(int lineNumber, int row) override;
};

}  // namespace fpservice
