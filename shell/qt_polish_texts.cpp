#include "shell/qt_polish_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace fpservice {

void InstallQtPolishTexts() {
    QCoreApplication* app = QCoreApplication::instance();
    const QString name = QStringLiteral("QtPolishTexts");
    // Dates in the date edits and calendars read as the texts around them do.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    if (!app || app->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) return;
    auto* translator = new QTranslator(app);
    translator->setObjectName(name);
    if (translator->load(QStringLiteral("qtbase_pl"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
}

}  // namespace fpservice
