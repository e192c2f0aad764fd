#pragma once

#include <QDialog>

class QTextBrowser;

namespace fpservice {

// The help pages: one HTML file per topic number in the "help" folder of the program's data.
class HelpBrowser : public QDialog {
public:
    explicit HelpBrowser(QWidget* parent = nullptr);
    void ShowTopic(int topic);
    int Topic() const { return topic_; }

private:
    QTextBrowser* browser_;
    int topic_ = 0;
};

QString HelpFolder();
// The page of a topic; empty when the program has none.
QString HelpPagePath(int topic);
// The page's text for a pop-up topic.
QString HelpPageHtml(int topic);
inline constexpr int kHelpContents = 10000;

}  // namespace fpservice
