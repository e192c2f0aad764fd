#pragma once

#include "operations/frames/base/basic_frame.h"
#include "operations/model/reports/nonfiscal_printout.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace fpservice {

// "Wydruki niefiskalne": a printout of one of the printer's templates, its start, lines and
// end sent as chosen; kept in ".dwn" files and exported as XML.
class TNonFiscalPrintoutsFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TNonFiscalPrintoutsFrame(QWidget* parent = nullptr);

    QCheckBox* SendHeader = nullptr;
    QCheckBox* SendLines = nullptr;
    QCheckBox* SendFooter = nullptr;
    QComboBox* Printout = nullptr;
    QLineEdit* PrintoutId = nullptr;
    QComboBox* Header = nullptr;
    QLineEdit* HeaderId = nullptr;
    QListWidget* StartOptions = nullptr;
    QTableWidget* Lines = nullptr;
    QLineEdit* SystemNumber = nullptr;
    QLineEdit* AdditionalLine1 = nullptr;
    QLineEdit* AdditionalLine2 = nullptr;
    QLineEdit* AdditionalLine3 = nullptr;
    QCheckBox* IndependentEnd = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;

    // The printout as the controls hold it, and back.
    fp::ops::NonFiscalPrintout Values() const;
    void SetValues(const fp::ops::NonFiscalPrintout& v);
    // The file actions behind the buttons; failures raise fp::Error.
    void SaveDefinition(const QString& path) const;
    void LoadDefinition(const QString& path);
    void ExportXml(const QString& path) const;

private:
    void PrintoutChange();
    void FillHeaders(int printout);
    void SetTicked(int row, int column, bool ticked);
    void FileAction(int action);
};

}  // namespace fpservice
