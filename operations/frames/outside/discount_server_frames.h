#pragma once

#include "operations/frames/base/basic_frame.h"

class QLabel;
class QLineEdit;

namespace fp::ops {
class TDateTimeSelector;
}

namespace fpservice {

// "Zmodyfikowanie pozycji paragonu o naliczony rabat".
class TSetDiscountFromRADFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TSetDiscountFromRADFrame(QWidget* parent = nullptr);

    QLineEdit* Position = nullptr;
    QLineEdit* Value = nullptr;
    QLineEdit* Description = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// "Programowanie i odczyt reguły rabatowej dla towaru": sends a rule, or reads the one of
// the EAN into the same edits.
class TDiscountRuleFrame : public TSendOrReadFrame {
    Q_OBJECT

public:
    explicit TDiscountRuleFrame(QWidget* parent = nullptr);

    fp::ops::TDateTimeSelector* Start = nullptr;
    fp::ops::TDateTimeSelector* Stop = nullptr;
    QLineEdit* EAN = nullptr;
    QLineEdit* Price = nullptr;
    QLineEdit* PromotionId = nullptr;
    QLineEdit* Limit = nullptr;
    QLabel* State = nullptr;

    void GetSendPackets(fp::ops::TPackets& packets) override;
    void GetPackets(fp::ops::TPackets& packets) override;
    void ProcessReply(const std::string& reply) override;
};

// "Sprawdzenie, czy towar istnieje w bazie danych".
class TCheckEANFrame : public TSendAndReadFrame {
    Q_OBJECT

public:
    explicit TCheckEANFrame(QWidget* parent = nullptr);

    QLineEdit* EAN = nullptr;
    QLineEdit* ReceivedStatus = nullptr;
    QLineEdit* Price = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
    void ProcessReply(const std::string& reply) override;
};

// "Zerowanie tabeli definicji rabatów".
class TResetDiscountsTableFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TResetDiscountsTableFrame(QWidget* parent = nullptr);
    void GetPackets(fp::ops::TPackets& packets) override;
};

}  // namespace fpservice
