/*
 * Turns the theme's colours and fonts into one look and installs it on the running application.
 * ThemeStyle::apply is the way in: it adds a focus filter, loads the fonts, wraps Fusion to set
 * the tooltip delay, then sets the palette, the window font and the style sheet. Palette and sheet
 * both read ThemeColors, so they agree on every colour they share. The filter and the sheet meet
 * in one dynamic property, which decides whether a scroll column shows its focus ring.
 */
#include "theme_style.h"

#include "theme_colors.h"
#include "theme_fonts.h"

#include <QApplication>
#include <QFocusEvent>
#include <QProxyStyle>
#include <QScrollArea>
#include <QStyleFactory>

namespace corvane {

namespace {

// Fusion with the window's own timings: a tooltip comes after 200 ms, soon enough to explain
// an icon-only tab before the pointer moves on.
class WindowStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // Only the wake-up delay is answered here; every other hint goes on to the wrapped style, so
    // Fusion's behaviour stays as it is.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return ThemeStyle::tooltipDelayMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Style sheets take a colour with its alpha only in the rgba() form.
QString css(const QColor& colour)
{
    // An opaque colour becomes #rrggbb. Otherwise the alpha is written on the 0 to 255 scale: a 14
    // % wash of #4a9eff has alpha 36 and comes out as rgba(74, 158, 255, 36).
    if (colour.alpha() == 255)
        return colour.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

// Builds three rules for each tone. The names in the table are the values a button's "tone"
// property must hold; a name that is not listed matches no rule, and the button keeps the plain
// look.
QString toneButtons()
{
    QString sheet;
    const std::pair<const char*, NoteTone> tones[] = {{"info", NoteTone::info},
                                                      {"success", NoteTone::success},
                                                      {"warning", NoteTone::warning},
                                                      {"danger", NoteTone::danger}};
    for (const auto& [name, tone] : tones) {
        // The :hover and :focus rules are equally specific, so the later one wins and a button
        // both hovered and focused shows the accent ring. The :focus rule is needed because the
        // tone's own border colour would otherwise override the one in the general
        // QPushButton:focus rule.
        const QColor colour = ThemeColors::tone(tone);
        // Hovered, the border turns solid: a stronger tint would sink the caption. Focused,
        // it takes the accent's ring like every other control.
        sheet += QStringLiteral("QPushButton[tone=\"%1\"] { color: %2; background: %3; "
                                "border-color: %4; }\n"
                                "QPushButton[tone=\"%1\"]:hover { border-color: %2; }\n"
                                "QPushButton[tone=\"%1\"]:focus { border-color: %5; }\n")
                     .arg(QLatin1String(name), css(colour), css(ThemeColors::wash(colour)),
                          css(ThemeColors::washBorder(colour)), css(ThemeColors::accentText()));
    }
    return sheet;
}

// The style sheet's QScrollArea selector spells this name out again; the two must match or the
// ring never appears.
const char* const keyboardFocusProperty = "keyboardFocus";

// A scroll column takes focus so that the keyboard can scroll it, and Qt also hands it the
// focus of a control that was hidden (a button that gives way to another, a tab that closes).
// It shows its ring only when the operator tabbed there, so a click that hides the control it
// lands on does not outline a whole pane.
class ScrollColumnFocus : public QObject {
public:
    using QObject::QObject;

    // Installed on the application, so it sees the events of every object. It returns false on
    // each path: it only watches, and focus handling goes on as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
            return false;
        // Windows get focus events too and are not widgets; they must not touch the remembered
        // state.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        // Recorded for any widget, not just scroll areas, since the control that loses focus is
        // usually something else. The focus-out comes before the matching focus-in, so the flag is
        // up to date when the next widget is examined.
        if (event->type() == QEvent::FocusOut)
            m_leftByHiding = !widget->isVisible();
        auto* area = qobject_cast<QScrollArea*>(widget);
        if (!area)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Qt moves focus on from a hidden control with a Tab reason as well, so the reason alone
        // cannot tell a key press from a hidden button; the flag can. A focus-out always gives
        // false here, which clears the ring.
        const bool tabbed = event->type() == QEvent::FocusIn && !m_leftByHiding &&
                            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
        // An area that never had the property reads as false, so clicking into it costs no
        // restyling. When the value does change, the style must be unpolished and polished again,
        // because property selectors are not re-evaluated by themselves.
        if (area->property(keyboardFocusProperty).toBool() != tabbed) {
            area->setProperty(keyboardFocusProperty, tabbed);
            area->style()->unpolish(area);
            area->style()->polish(area);
        }
        return false;
    }

private:
    // Whether the widget that last lost focus was no longer visible at that moment.
    bool m_leftByHiding = false;
};

} // namespace

void ThemeStyle::apply(QApplication& application)
{
    const QString focusFilterName = QStringLiteral("corvane-scroll-column-focus");
    // The object name marks the filter as installed, so applying the theme again does not add a
    // second one. The application is its parent and deletes it.
    if (!application.findChild<QObject*>(focusFilterName, Qt::FindDirectChildrenOnly)) {
        auto* filter = new ScrollColumnFocus(&application);
        filter->setObjectName(focusFilterName);
        application.installEventFilter(filter);
    }
    ThemeFonts::load();
    // The proxy takes ownership of the Fusion style, and the application of the proxy. If Fusion
    // cannot be created, the current style stays, and with it that style's tooltip delay.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(new WindowStyle(fusion));
    // Set after the style, since switching styles can reset the palette.
    QApplication::setPalette(palette());
    QApplication::setFont(ThemeFonts::text(bodyTextSize));
    application.setStyleSheet(styleSheet());
}

// Holds opaque colours only; the translucent washes are left to the style sheet.
QPalette ThemeStyle::palette()
{
    QPalette palette;
    const auto both = [&palette](QPalette::ColorRole role, const QColor& colour) {
        palette.setColor(QPalette::All, role, colour);
    };
    both(QPalette::Window, ThemeColors::page());
    both(QPalette::WindowText, ThemeColors::textBright());
    both(QPalette::Base, ThemeColors::field());
    both(QPalette::AlternateBase, ThemeColors::surface());
    both(QPalette::Text, ThemeColors::textBright());
    both(QPalette::Button, ThemeColors::field());
    both(QPalette::ButtonText, ThemeColors::textBright());
    both(QPalette::BrightText, ThemeColors::textBright());
    both(QPalette::Highlight, ThemeColors::accent());
    both(QPalette::HighlightedText, ThemeColors::textBright());
    both(QPalette::ToolTipBase, ThemeColors::field());
    both(QPalette::ToolTipText, ThemeColors::textBright());
    both(QPalette::PlaceholderText, ThemeColors::textDimmed());
    both(QPalette::Link, ThemeColors::accentText());
    both(QPalette::LinkVisited, ThemeColors::accentText());
    both(QPalette::Light, ThemeColors::border());
    both(QPalette::Midlight, ThemeColors::border());
    both(QPalette::Mid, ThemeColors::border());
    both(QPalette::Dark, ThemeColors::page());
    both(QPalette::Shadow, ThemeColors::page());
    // Must follow the calls above: they write every colour group, Disabled included, and would
    // overwrite the dimmed text.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, ThemeColors::textDimmed());
    return palette;
}

QString ThemeStyle::styleSheet()
{
    const QString bright = css(ThemeColors::textBright());
    const QString muted = css(ThemeColors::textMuted());
    const QString dimmed = css(ThemeColors::textDimmed());
    const QString border = css(ThemeColors::border());
    const QString page = css(ThemeColors::page());
    const QString surface = css(ThemeColors::surface());
    const QString field = css(ThemeColors::field());
    const QString accent = css(ThemeColors::accent());
    const QString accentText = css(ThemeColors::accentText());
    const QString accentWash = css(ThemeColors::wash(ThemeColors::accentText()));

    // The placeholders follow the order of the arguments at the end, so inserting one in the
    // middle renumbers all that come after it. Focus rings are 2 px where the resting border is 1
    // px, and the padding gives the pixel back so that content does not shift sideways: 1 + 14 and
    // 2 + 13 both make 15 on a button. Scroll areas and check boxes instead keep a transparent 2
    // px border at rest.
    QString sheet =
        QStringLiteral(R"(
QToolTip { background: %6; color: %1; border: 1px solid %4; padding: 4px 6px; }
QPushButton { background: %6; color: %1; border: 1px solid %4; border-radius: 6px;
              padding: 0 14px; min-height: 34px; }
QPushButton:hover { border-color: %2; }
QPushButton:pressed { background: %5; }
QPushButton:focus { border: 2px solid %8; padding: 0 13px; outline: none; }
QPushButton:disabled { color: %3; border-color: %4; background: %6; }
QPushButton[accent="true"] { background: %7; border-color: %7; color: %1; }
QPushButton[accent="true"]:hover { border-color: %8; }
QPushButton[accent="true"]:focus { border-color: %1; }
QPushButton[flat="true"] { background: transparent; border-color: transparent; color: %8; }
QPushButton[flat="true"]:hover { background: %9; }
QPushButton[flat="true"]:focus { border-color: %8; }
QToolButton { background: transparent; color: %1; border: 1px solid transparent;
              border-radius: 6px; }
QToolButton:hover { background: %9; }
QToolButton:focus { border: 2px solid %8; outline: none; }
QLineEdit, QPlainTextEdit, QTextEdit, QSpinBox, QDoubleSpinBox, QComboBox {
    background: %6; color: %1; border: 1px solid %4; border-radius: 6px; padding: 4px 8px;
    selection-background-color: %7; selection-color: %1; }
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QSpinBox:focus,
QDoubleSpinBox:focus, QComboBox:focus { border: 2px solid %8; padding: 3px 7px; }
QLineEdit:disabled, QSpinBox:disabled, QDoubleSpinBox:disabled, QComboBox:disabled {
    color: %3; }
QComboBox QAbstractItemView { background: %6; color: %1; border: 1px solid %4;
    selection-background-color: %9; selection-color: %1; }
QMenu { background: %6; color: %1; border: 1px solid %4; }
QMenu::item:selected { background: %9; }
QDialog { background: %5; }
QScrollArea { background: transparent; border: 2px solid transparent; }
QScrollArea[keyboardFocus="true"]:focus { border-color: %8; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 0; }
QScrollBar::handle { background: %4; border-radius: 4px; min-height: 24px; min-width: 24px; }
QScrollBar::handle:hover { background: %3; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
QCheckBox, QRadioButton { color: %1; spacing: 8px; border: 2px solid transparent;
    border-radius: 4px; padding: 1px 3px; outline: none; }
QCheckBox:focus, QRadioButton:focus { border-color: %8; }
QCheckBox:disabled, QRadioButton:disabled { color: %3; }
QLabel:disabled { color: %3; }
QAbstractItemView { background: %5; alternate-background-color: %6; color: %1;
    border: 1px solid %4; selection-background-color: %9; selection-color: %1; }
QAbstractItemView:focus { border-color: %8; }
QHeaderView::section { background: %5; color: %2; border: none;
    border-bottom: 1px solid %4; padding: 4px 8px; }
)")
            .arg(bright, muted, dimmed, border, surface, field, accent, accentText, accentWash);
    // Appended after the general button rules, so that a tone's colours win over the equally
    // specific rules before them.
    sheet += toneButtons();
    // The page colour has its own small template, as the large one already uses %1 to %9.
    sheet += QStringLiteral("QMainWindow, QStackedWidget { background: %1; }\n").arg(page);
    return sheet;
}

} // namespace corvane
