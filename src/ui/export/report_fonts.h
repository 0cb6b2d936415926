#pragma once

#include <QString>

namespace corvane {

// The report's two typefaces, compiled in as resources and registered with the font database
// at the first report; every later report reuses them.
struct ReportFonts {
    QString regularFamily;
    QString boldFamily;

    // Throws ReportPdfException when a font cannot be loaded; the next call tries again.
    static const ReportFonts& load();
};

} // namespace corvane
