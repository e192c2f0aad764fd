/*
 * Builds the about box: a logo beside a column with the product name, the version passed in and
 * the CRC-32 of the given program file, and a centred OK button that accepts the dialog.
 * ProgramVersion supplies the version text from the FP_VERSION build definition.
 */
#include "shell/about_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/crc32.h"
#include "shell/logo_picture.h"

namespace fpservice {

QString ProgramVersion() {
    return QStringLiteral(FP_VERSION);
}

AboutBox::AboutBox(const QString& version, const QString& programFile, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("O programie"));
    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("ProgramIcon"));
    logo->setPixmap(LogoPicture(96, 96, false));
    auto* product = new QLabel(QStringLiteral("Program serwisowy do drukarek fiskalnych"));
    product->setObjectName(QStringLiteral("ProductName"));
    auto* versionLabel = new QLabel(QStringLiteral("Wersja %1").arg(version));
    versionLabel->setObjectName(QStringLiteral("Version"));
    // The checksum is worked out when the box is built, reading the whole program file each time,
    // and Crc32Text turns the number into the text shown.
    const std::string crc = fp::Crc32Text(fp::FileCrc32(programFile.toStdString()));
    auto* checksum =
        new QLabel(QStringLiteral("Suma kontrolna %1").arg(QString::fromStdString(crc)));
    checksum->setObjectName(QStringLiteral("Checksum"));
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(product);
    texts->addWidget(versionLabel);
    texts->addWidget(checksum);
    texts->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(logo);
    // Stretch factor 1 gives the text column all spare width, so the logo keeps its size.
    top->addLayout(texts, 1);
    auto* bottom = new QHBoxLayout;
    // Stretches on both sides centre the OK button.
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
}

}  // namespace fpservice
