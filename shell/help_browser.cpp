/*
 * Help pages are HTML files named by topic number in a help folder, found among the program's data
 * files or else beside the executable. HelpBrowser is a non-modal window showing a topic's page or
 * a short notice, and HelpPageHtml returns a page's text for use elsewhere.
 */
#include "shell/help_browser.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "core/data_files.h"

namespace fpservice {

QString HelpFolder() {
    const std::string found = fp::FindDataFile("help");
    return found.empty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/help")
                         : QString::fromStdString(found);
}

QString HelpPagePath(int topic) {
    // Topic 42 maps to <folder>/42.html; a missing file gives an empty path.
    const QString path = HelpFolder() + QStringLiteral("/%1.html").arg(topic);
    return QFileInfo::exists(path) ? path : QString();
}

QString HelpPageHtml(int topic) {
    QFile file(HelpPagePath(topic));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return QStringLiteral("Brak opisu dla tematu pomocy %1.").arg(topic);
    return QString::fromUtf8(file.readAll());
}

HelpBrowser::HelpBrowser(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpBrowser"));
    setWindowTitle(QStringLiteral("Pomoc - fpservice"));
    browser_ = new QTextBrowser;
    browser_->setObjectName(QStringLiteral("HelpText"));
    // Search paths let relative links and images in a page resolve inside the help folder.
    browser_->setSearchPaths({HelpFolder()});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 480);
}

void HelpBrowser::ShowTopic(int topic) {
    topic_ = topic;
    const QString path = HelpPagePath(topic);
    if (path.isEmpty()) {
        browser_->setHtml(QStringLiteral("<p>Brak strony pomocy dla tematu %1.</p>").arg(topic));
    } else {
        browser_->setSource(QUrl::fromLocalFile(path));
    }
    // Showing, raising and activating brings an already open window to the front for the new
    // topic.
    show();
    raise();
    activateWindow();
}

}  // namespace fpservice
