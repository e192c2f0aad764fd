#pragma once

#include <QDialog>

namespace fpservice {

// "O programie": the version and the CRC-32 of the program file.
class AboutBox : public QDialog {
public:
    AboutBox(const QString& version, const QString& programFile, QWidget* parent = nullptr);
};

// The program's version as the caption and the about box show it.
QString ProgramVersion();

}  // namespace fpservice
