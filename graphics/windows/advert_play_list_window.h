#pragma once

#include <QDialog>

#include "sequences/model/play_list.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;
class QTimeEdit;

namespace fp {
class TFS115;
}

namespace fpservice::gfxwin {

// "Pozycja listy": one entry of the play list.
class TPlayListItemForm : public QDialog {
    Q_OBJECT
public:
    explicit TPlayListItemForm(QWidget* parent = nullptr);
    // The entry typed; throws fp::Error when the clip number is no whole number. A count that
    // is no number plays once.
    fp::playlist::Entry Entry() const;

    QCheckBox* ActiveChb;
    QLineEdit* ClipNoEd;
    QDateEdit* DateFromEd;
    QDateEdit* DateToEd;
    QTimeEdit* TimeFromEd;
    QTimeEdit* TimeToEd;
    QLineEdit* CountEd;
    QCheckBox* DayChb[7];
    QPushButton* OkButton;
    QPushButton* CancelButton;
};

// "Lista odtwarzania": the clips' schedule, sent to the printer and kept in a file.
class TPlayListForm : public QDialog {
    Q_OBJECT
public:
    explicit TPlayListForm(fp::TFS115& engine, QWidget* parent = nullptr);

    // The list with the settings as the panel shows them.
    fp::playlist::PlayList List() const;
    // Each throws fp::Error with the user's message.
    void Send();
    void RemoveFromPrinter();
    void Save(const QString& path) const;
    void Load(const QString& path);

    QCheckBox* ActiveChb;
    QLineEdit* DisplayEfterTimeEd;
    QDateEdit* DateFromEd;
    QTimeEdit* TimeFromEd;
    QDateEdit* DateToEd;
    QTimeEdit* TimeToEd;
    QLineEdit* PlayCountEd;
    QSpinBox* DisplayRefreshEd;
    QTableWidget* Grid;
    QPushButton* NewButton;
    QPushButton* AddButton;
    QPushButton* DelButton;
    QPushButton* EditButton;
    QPushButton* SendButton;
    QPushButton* LoadBT;
    QPushButton* SaveBT;

private:
    void ShowList();
    void CellChanged(QTableWidgetItem* item);
    void Add();

    fp::TFS115& engine_;
    std::vector<fp::playlist::Entry> entries_;
    bool showing_ = false;  // the grid is being filled, not edited
};

}  // namespace fpservice::gfxwin
