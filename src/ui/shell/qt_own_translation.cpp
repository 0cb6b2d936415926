/*
 * Keeps at most one Qt catalogue installed in the application and swaps it as the window's
 * language changes. Construction and each later change run the same step; the destructor withdraws
 * the translator, which the application holds only by pointer.
 */
#include "qt_own_translation.h"

#include "l10n/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace corvane {

QtOwnTranslation::QtOwnTranslation(WindowLanguage& language, QObject* parent)
    : QtOwnTranslation(language, QLibraryInfo::path(QLibraryInfo::TranslationsPath), parent)
{
}

QtOwnTranslation::QtOwnTranslation(WindowLanguage& language, QString folder, QObject* parent)
    : QObject(parent), m_language(language), m_folder(std::move(folder))
{
    connect(&m_language, &WindowLanguage::changed, this, &QtOwnTranslation::follow);
    follow();
}

QtOwnTranslation::~QtOwnTranslation()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}

void QtOwnTranslation::follow()
{
    // The old catalogue goes first, so neither English nor a failed load leaves it behind.
    if (m_installed) {
        QCoreApplication::removeTranslator(&m_translator);
        m_installed = false;
    }
    const Language language = m_language.s().language();
    if (language == Language::english)
        return;
    const QString name = QStringLiteral("qtbase_") + languageCode(language);
    if (m_translator.load(name, m_folder))
        m_installed = QCoreApplication::installTranslator(&m_translator);
}

} // namespace corvane
