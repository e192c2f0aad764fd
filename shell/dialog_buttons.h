#pragma once

class QHBoxLayout;
class QPushButton;

namespace fpservice {

// "OK" (the default button, `OKBtn`) and "Anuluj" (`CancelBtn`) at the right of a row; the
// caller connects them and puts the row into its layout.
struct OkCancelRow {
    QPushButton* ok;
    QPushButton* cancel;
    QHBoxLayout* row;
};
OkCancelRow MakeOkCancelRow();

}  // namespace fpservice
