/*
 * Registers the report's two fonts from compiled-in resources and keeps the family names the font
 * database reports for them. The work is done on the first call and, once it has succeeded, is not
 * repeated.
 */
#include "report_fonts.h"

#include "report_pdf_exception.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace corvane {

namespace {

QString registeredFamily(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportPdfException(QStringLiteral("The report font %1 could not be read: %2")
                                     .arg(path, file.errorString()));
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    // A negative id means the data was refused; it becomes an empty list, so this case and a font
    // without families end in the same exception.
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        throw ReportPdfException(
            QStringLiteral("The report font %1 is not a font the system can use").arg(path));
    return families.first();
}

ReportFonts loaded()
{
    return {registeredFamily(QStringLiteral(":/assets/fonts/Roboto-Regular.ttf")),
            registeredFamily(QStringLiteral(":/assets/fonts/Roboto-Bold.ttf"))};
}

} // namespace

const ReportFonts& ReportFonts::load()
{
    // A failed load throws out of the initialiser, so the next report tries again.
    static const ReportFonts fonts = loaded();
    return fonts;
}

} // namespace corvane
