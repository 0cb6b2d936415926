/*
 * Registers the compiled-in fonts on demand and builds the window's text, icon and fixed-pitch
 * fonts from them. The load check and both family getters go through one cached set of family
 * names, so whichever is called first does the registering. Text sizes arrive in logical pixels
 * and leave as points for the primary screen's resolution; icon sizes stay in pixels.
 */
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
    // Read only while loading: bold text is asked for by weight on the text family, not by this
    // name.
    QString bold;
    QString icon;

    bool complete() const { return !text.isEmpty() && !bold.isEmpty() && !icon.isEmpty(); }
};

// An empty result stands for failure, whether the file could not be opened or the database refused
// its data; families() takes it as "try again".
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

// Each font is registered once; one that failed (or was asked for before the application
// object existed, when no font can be registered) is tried again at the next call.
const Families& families()
{
    static Families loaded;
    if (loaded.complete() || !QGuiApplication::instance())
        return loaded;
    if (loaded.text.isEmpty())
        loaded.text = registeredFamily(QStringLiteral(":/assets/fonts/Roboto-Regular.ttf"));
    if (loaded.bold.isEmpty())
        loaded.bold = registeredFamily(QStringLiteral(":/assets/fonts/Roboto-Bold.ttf"));
    if (loaded.icon.isEmpty())
        loaded.icon = registeredFamily(QStringLiteral(":/assets/icons/MaterialIcons-Regular.ttf"));
    return loaded;
}

// Falls back to 96 when there is no screen or it reports zero, so the divisions below stay valid.
double logicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 0.0;
    return dpi > 0 ? dpi : 96.0;
}

} // namespace

bool ThemeFonts::load()
{
    return families().complete();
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
    // At 96 dpi, 13 px gives 13 * 72 / 96 = 9.75 pt; 9 px is first raised to 11 and gives 8.25 pt.
    font.setPointSizeF(std::max(pixelSize, smallestTextSize) * 72.0 / logicalDpi());
    font.setWeight(weight);
    return font;
}

QFont ThemeFonts::mono(double pixelSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(std::max(pixelSize, smallestTextSize) * 72.0 / logicalDpi());
    return font;
}

QFont ThemeFonts::icon(int pixelSize)
{
    QFont font(iconFamily());
    // Qt rejects pixel sizes of zero or less, hence the floor of 1.
    font.setPixelSize(std::max(1, pixelSize));
    // Glyphs are looked up by their code point; kerning and hinting only shift them.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without merging, a code point the icon font lacks is not borrowed from another font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace corvane
