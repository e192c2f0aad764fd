/*
 * Four send frames for printer configuration, each appending packet bodies built from its form
 * controls after the base class's packets: the non-fiscal printout option, a grid of descriptors,
 * a drug order and the network settings. The descriptor grid treats its last two columns as a pair
 * where a click marks one side and clears the other, and only rows with a number are sent. The
 * network frame shows one of two pages picked by `Tab` and sends only the body of the page shown.
 */
#include "operations/frames/outside/config_frames.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>

#include "operations/datetime/datetime_selector.h"
#include "operations/frames/base/frame_form.h"
#include "operations/frames/outside/outside_inputs.h"
#include "operations/frames/transactions/frame_inputs.h"
#include "operations/model/outside/config_bodies.h"
#include "shell/grid_cells.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

using fp::ops::AddPacket;
using fp::ops::BodyContext;

namespace {

// Rows of the descriptor grid, and so the most descriptors one send can hold.
constexpr int kDescriptorRows = 10;
// Grid columns 3 and 4 hold the mark for the left and the right side.
constexpr int kLeftColumn = 3;
constexpr int kRightColumn = 4;
const QString kMark = QStringLiteral("✔");

}  // namespace

TNonFiscalPrintoutsOptionsFrame::TNonFiscalPrintoutsOptionsFrame(QWidget* parent)
    : TSendFrame(parent) {
    FrameForm form(this);
    Option = form.Combo("Option", QStringLiteral("Opcja"),
                        {QStringLiteral("Wydruk dokumentów niefiskalnych tylko na kopii"),
                         QStringLiteral("Wydruk dokumentów niefiskalnych na oryginale i kopii")});
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
}

void TNonFiscalPrintoutsOptionsFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    // `max` maps a combo with no selection (-1) to the first option.
    AddPacket(packets, fp::ops::NonFiscalOptionsBody(std::max(0, Option->currentIndex())));
}

TDescriptorsFrame::TDescriptorsFrame(QWidget* parent) : TSendFrame(parent) {
    Descriptors = AddGrid(
        this, "Descriptors",
        {QStringLiteral("Numer"), QStringLiteral("Tytuł deskryptora"), QStringLiteral("Maska pola"),
         QStringLiteral("Z lewej"), QStringLiteral("Z prawej")},
        kDescriptorRows);
    // Two example rows, both marked on the left, fill the first three columns; the other eight
    // rows start empty.
    const QStringList samples[] = {
        {QStringLiteral("1"), QStringLiteral("Numer dok.:"), QStringLiteral("##########")},
        {QStringLiteral("2"), QStringLiteral("Numer par.:"), QStringLiteral("@@/##/####")}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column)
            SetCellText(Descriptors, row, column, samples[row][column]);
        SetCellText(Descriptors, row, kLeftColumn, kMark);
    }
    Body()->addWidget(Descriptors, 1);
    connect(Descriptors, &QTableWidget::cellClicked, this,
            [this](int row, int column) { MarkSide(row, column); });
}

void TDescriptorsFrame::MarkSide(int row, int column) {
    // Clicks outside the two side columns change nothing here.
    if (column != kLeftColumn && column != kRightColumn) return;
    // Both cells are set on each click, so a row never holds two marks; clicking column 4 of row 0
    // clears its left mark and sets the right one.
    SetCellText(Descriptors, row, kLeftColumn, column == kLeftColumn ? kMark : QString());
    SetCellText(Descriptors, row, kRightColumn, column == kRightColumn ? kMark : QString());
}

void TDescriptorsFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    // One context from the engine serves the bodies of all rows.
    const BodyContext ctx(Engine());
    for (int row = 0; row < Descriptors->rowCount(); ++row) {
        const std::string number = Cell(Descriptors, row, 0);
        // Rows without a number are skipped, so blank rows send nothing and each filled row
        // becomes a packet of its own.
        if (number.empty()) continue;
        // The side flag is true only when the left cell holds a mark, so a row with neither mark
        // goes as a right-side descriptor.
        AddPacket(packets, fp::ops::DescriptorBody(ctx, number, Cell(Descriptors, row, 1),
                                                   Cell(Descriptors, row, 2),
                                                   !Cell(Descriptors, row, kLeftColumn).empty()));
    }
}

TDrugOrderFrame::TDrugOrderFrame(QWidget* parent) : TSendFrame(parent) {
    FrameForm form(this);
    // Both dates come from date selectors and are sent as days through `DayOf`.
    Accepted = AddDateSelector(this, "Accepted");
    form.Layout()->addRow(QStringLiteral("Przyjęcie"), Accepted);
    Collected = AddDateSelector(this, "Collected");
    form.Layout()->addRow(QStringLiteral("Odbiór"), Collected);
    Copies = form.Edit("Copies", QStringLiteral("Ilość kopii"), QStringLiteral("1"));
    OrderNumber = form.Edit("OrderNumber", QStringLiteral("Nr zamówienia"), QStringLiteral("1"));
    Staff = form.Edit("Staff", QStringLiteral("Osoba obsługująca"));
    Patient = form.Edit("Patient", QStringLiteral("Pacjent"));
    Doctor = form.Edit("Doctor", QStringLiteral("Lekarz"));
    // `CheckedEdit` also fills `ReceiptNumbered`, the check box that goes with the receipt number
    // field.
    ReceiptNumber = form.CheckedEdit(&ReceiptNumbered, "ReceiptNumbered", "ReceiptNumber",
                                     QStringLiteral("Paragon nr"));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
}

void TDrugOrderFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    fp::ops::DrugOrder v;
    v.accepted = DayOf(Accepted);
    v.collected = DayOf(Collected);
    // The receipt number text is sent whether or not the box is ticked; this flag goes beside it.
    v.receiptNumbered = ReceiptNumbered->isChecked();
    v.copies = Text1250(Copies);
    v.orderNumber = Text1250(OrderNumber);
    v.staff = Text1250(Staff);
    v.patient = Text1250(Patient);
    v.doctor = Text1250(Doctor);
    v.receiptNumber = Text1250(ReceiptNumber);
    // All texts are taken in code page 1250, and the body is built against the engine's context.
    AddPacket(packets, fp::ops::DrugOrderBody(BodyContext(Engine()), v));
}

TNetworkSettingsFrame::TNetworkSettingsFrame(QWidget* parent) : TSendFrame(parent) {
    FrameForm top(this);
    Tab = top.Combo(
        "Tab", QStringLiteral("Zakładka"),
        {QStringLiteral("Ustawienia sieciowe"), QStringLiteral("Ustawienia usług sieciowych")});
    Body()->addLayout(top.Layout());
    // Pages are added network first and services second, so their indexes match the `Tab` items
    // and the combo's index passes straight to `setCurrentIndex`.
    Pages = new QStackedWidget(this);
    auto* network = new QWidget(Pages);
    FrameForm addresses(network);
    IPAddress =
        addresses.Edit("IPAddress", QStringLiteral("Adres IP"), QStringLiteral("192.168.1.10"));
    NetMask =
        addresses.Edit("NetMask", QStringLiteral("Maska sieci"), QStringLiteral("255.255.255.0"));
    Gateway =
        addresses.Edit("Gateway", QStringLiteral("Brama domyślna"), QStringLiteral("192.168.1.1"));
    network->setLayout(addresses.Layout());
    auto* services = new QWidget(Pages);
    FrameForm service(services);
    ServiceType =
        service.Combo("ServiceType", QStringLiteral("Usługa"),
                      {QStringLiteral("Połączenie drukarka <-> program sprzedaży"),
                       QStringLiteral("Połączenie drukarka <-> monitor wydruku"),
                       QStringLiteral("Połączenie drukarka <-> archiwizer kopii wydruku")});
    ServiceActive = service.Check("ServiceActive", QStringLiteral("Usługa jest aktywna"));
    SerialFallback = service.Check(
        "SerialFallback", QStringLiteral("Komunikacja po RS232 gdy brak połączenia sieciowego"));
    ServerPort = service.Edit("ServerPort", QStringLiteral("Port serwera"), QStringLiteral("6001"));
    HostIP = service.Edit("HostIP", QStringLiteral("Adres IP hosta"), QStringLiteral("0.0.0.0"));
    HostPort = service.Edit("HostPort", QStringLiteral("Port hosta"), QStringLiteral("0"));
    Protocol = service.Combo("Protocol", QStringLiteral("Protokół"),
                             {QStringLiteral("TCP/IP"), QStringLiteral("UDP")});
    services->setLayout(service.Layout());
    Pages->addWidget(network);
    Pages->addWidget(services);
    Body()->addWidget(Pages);
    Body()->addStretch(1);
    connect(Tab, &QComboBox::currentIndexChanged, Pages, &QStackedWidget::setCurrentIndex);
    connect(ServiceType, &QComboBox::currentIndexChanged, this, [this] { ServiceTypeChange(); });
    // Run once so the port fields match the starting service.
    ServiceTypeChange();
}

// The sales program connects to the printer's port; the monitor and the archiver are hosts
// the printer connects to.
void TNetworkSettingsFrame::ServiceTypeChange() {
    // Index 0 is the sales program link, the only service that uses the server port; the two host
    // fields serve the other two services.
    const bool server = ServiceType->currentIndex() == 0;
    SetControlState(ServerPort, server);
    SetControlState(HostIP, !server);
    SetControlState(HostPort, !server);
}

void TNetworkSettingsFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    // Any tab index other than the services page, no selection included, sends the address body;
    // the values of the other page are not sent.
    if (Tab->currentIndex() != 1) {
        AddPacket(packets, fp::ops::NetworkSettingsBody(Text1250(IPAddress), Text1250(NetMask),
                                                        Text1250(Gateway)));
        return;
    }
    fp::ops::NetworkService v;
    // `max` turns a missing selection (-1) into the first service, and below into the first
    // protocol.
    v.type = std::max(0, ServiceType->currentIndex());
    v.active = ServiceActive->isChecked();
    v.serialFallback = SerialFallback->isChecked();
    v.serverPort = Text1250(ServerPort);
    v.hostIp = Text1250(HostIP);
    v.hostPort = Text1250(HostPort);
    v.protocol = std::max(0, Protocol->currentIndex());
    AddPacket(packets, fp::ops::NetworkServiceBody(v));
}

}  // namespace fpservice
