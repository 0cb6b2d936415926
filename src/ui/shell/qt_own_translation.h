#pragma once

#include "window_language.h"

#include <QObject>
#include <QString>
#include <QTranslator>

namespace corvane {

// Qt's own texts (context menus of text fields, the buttons of standard dialogs) in the
// window's language: Qt's "qtbase" catalogue for the language is installed in the application
// while the window speaks it, and removed for English, whose texts Qt carries itself. Where
// the catalogue is not installed on this machine Qt's texts simply stay English.
class QtOwnTranslation : public QObject {
    Q_OBJECT

public:
    // Qt's catalogues are looked for in `folder`; by default the folder Qt was installed with.
    explicit QtOwnTranslation(WindowLanguage& language, QObject* parent = nullptr);
    QtOwnTranslation(WindowLanguage& language, QString folder, QObject* parent = nullptr);
    ~QtOwnTranslation() override;

    // Whether a catalogue of Qt's is installed in the application now.
    bool installed() const { return m_installed; }

private:
    void follow();

    WindowLanguage& m_language;
    QString m_folder;
    QTranslator m_translator;
    bool m_installed = false;
};

} // namespace corvane
