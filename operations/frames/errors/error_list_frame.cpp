#include "operations/frames/errors/error_list_frame.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QTableWidget>

#include "core/error_tables.h"
#include "operations/frame_pages.h"
#include "operations/model/catalogue/operation_catalogue.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace {

constexpr int kCodeColumnWidth = 50;

}  // namespace

TErrorListFrame::TErrorListFrame(QWidget* parent) : TBasicFrame(parent) {
    const auto& main = fp::PrinterErrorCodes();
    const auto& pharmacy = fp::PharmacyErrorCodes();
    ErrorList = new QTableWidget(int(main.size() + 1 + pharmacy.size()), 2, this);
    ErrorList->setObjectName(QStringLiteral("ErrorList"));
    ErrorList->setHorizontalHeaderLabels({QStringLiteral("Kod"), QStringLiteral("Opis")});
    ErrorList->verticalHeader()->hide();
    ErrorList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ErrorList->setSelectionBehavior(QAbstractItemView::SelectRows);
    int row = 0;
    auto add = [&](const QString& code, const QString& text) {
        ErrorList->setItem(row, 0, new QTableWidgetItem(code));
        ErrorList->setItem(row, 1, new QTableWidgetItem(text));
        ++row;
    };
    for (const auto& entry : main) add(QString::number(entry.code), FromEngine(entry.description));
    add(QString(), QStringLiteral("Błędy zgłaszane przez drukarki apteczne"));
    for (const auto& entry : pharmacy)
        add(QString::number(entry.code), FromEngine(entry.description));
    // The header keeps the description filling the rest of the width, from the first layout
    // on; sizing it by hand in a resize of the frame came before the table had its width.
    QHeaderView* header = ErrorList->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    ErrorList->setColumnWidth(0, kCodeColumnWidth);
    header->setStretchLastSection(true);
    Body()->addWidget(ErrorList);
}

void AddErrorFrames(FrameFactories& factories) {
    AddFrame<TErrorListFrame>(factories, "TErrorListFrame");
}

}  // namespace fpservice
