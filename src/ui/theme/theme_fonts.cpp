#include "theme_fonts.h"

#include <algorithm>

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QStringList>

namespace corvane {

namespace {

Q_LOGGING_CATEGORY(lcTheme, "corvane.ui.theme")

struct Families {
    QString text;
    QString icon;
    bool complete = false;
};

QString registeredFamily(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcTheme, "ThemeFonts: %s could not be read: %s", qPrintable(path),
                  qPrintable(file.errorString()));
        return {};
    }
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qCWarning(lcTheme, "ThemeFonts: %s is not a font the system can use", qPrintable(path));
        return {};
    }
    return families.first();
}

Families loadFamilies()
{
    Families families;
    families.text = registeredFamily(QStringLiteral(":/assets/fonts/Roboto-Regular.ttf"));
    const QString bold = registeredFamily(QStringLiteral(":/assets/fonts/Roboto-Bold.ttf"));
    families.icon = registeredFamily(QStringLiteral(":/assets/icons/MaterialIcons-Regular.ttf"));
    families.complete = !families.text.isEmpty() && !bold.isEmpty() && !families.icon.isEmpty();
    return families;
}

const Families& families()
{
    static const Families loaded = loadFamilies();
    return loaded;
}

double logicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 0.0;
    return dpi > 0 ? dpi : 96.0;
}

} // namespace

bool ThemeFonts::load()
{
    return families().complete;
}

QString ThemeFonts::textFamily()
{
    return families().text;
}

QString ThemeFonts::iconFamily()
{
    return families().icon;
}

QFont ThemeFonts::text(double pixelSize, QFont::Weight weight)
{
    QFont font(textFamily());
    font.setPointSizeF(pixelSize * 72.0 / logicalDpi());
    font.setWeight(weight);
    return font;
}

QFont ThemeFonts::icon(int pixelSize)
{
    QFont font(iconFamily());
    font.setPixelSize(std::max(1, pixelSize));
    // Glyphs are looked up by their code point; kerning and hinting only shift them.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace corvane
