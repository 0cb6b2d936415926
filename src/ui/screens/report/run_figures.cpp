/*
 * Builds a run's findings as a column of widgets and replaces the whole column on each change. The
 * setters keep the analysis and the units, then call rebuild, which reads both back, so either one
 * can change without the other being passed again. The catalogue is not kept: it serves one
 * rebuild, which is why each setter takes it.
 */
#include "run_figures.h"

#include "l10n/figure_texts.h"
#include "l10n/report_screen_texts.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Plain text keeps characters such as < in a label or note from being read as markup, which QLabel
// would otherwise detect by itself. The label has no parent yet, so the caller has to put it in a
// layout.
QLabel* textLabel(const QString& text, double size, const QColor& colour,
                  QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ThemeFonts::text(size, weight));
    setTextColour(*label, colour);
    return label;
}

// The headline's box: a wash of the accent under a thin border of it.
class HeadlineBox : public QWidget {
public:
    HeadlineBox(const QString& label, const QString& display, const std::optional<QString>& note)
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(14, 12, 14, 12);
        column->setSpacing(4);
        QLabel* caption =
            textLabel(label.toUpper(), 11, ThemeColors::accentText(), QFont::DemiBold);
        column->addWidget(caption);
        QLabel* value = textLabel(display, 26, ThemeColors::textBright(), QFont::DemiBold);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(value);
        if (note)
            column->addWidget(textLabel(*note, 12, ThemeColors::textMuted()));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ThemeColors::washBorder(ThemeColors::accent()), 1));
        painter.setBrush(ThemeColors::wash(ThemeColors::accent()));
        // A pen one pixel wide is centred on its path, so the path sits half a pixel inside. In a
        // box 100 wide it runs from 0.5 to 99.5 and the border fills whole pixels instead of being
        // cut off at the edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};

QWidget* figureRow(const QString& label, const QString& display, const std::optional<QString>& note)
{
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 4);
    line->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(textLabel(label, 13, ThemeColors::textBright()));
    if (note)
        texts->addWidget(textLabel(*note, 11.5, ThemeColors::textMuted()));
    line->addLayout(texts, 1);
    QLabel* value = textLabel(display, 14, ThemeColors::textBright(), QFont::DemiBold);
    // Undoes the wrapping textLabel turned on: the value stays on one line, and the text column,
    // which has the stretch, gives way and wraps.
    value->setWordWrap(false);
    value->setAlignment(Qt::AlignRight | Qt::AlignTop);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    line->addWidget(value, 0, Qt::AlignTop);
    return row;
}

} // namespace

RunFigures::RunFigures(QWidget* parent) : QWidget(parent), m_rows(new QVBoxLayout(this))
{
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(6);
}

void RunFigures::setAnalysis(const S& s, const RunAnalysis& analysis)
{
    m_analysis = analysis;
    rebuild(s);
}

void RunFigures::setCatalogue(const S& s)
{
    rebuild(s);
}

void RunFigures::setUnits(const S& s, const DisplayUnits& units)
{
    m_units = units;
    rebuild(s);
}

void RunFigures::rebuild(const S& s)
{
    // takeAt hands the item over, and deleting a layout item leaves its widget alive, so both are
    // deleted, the widget first because it is reached through the item. Pointers to earlier rows
    // do not survive this.
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (const std::optional<RunFigure>& headline = m_analysis.headline) {
        m_rows->addWidget(new HeadlineBox(figureLabel(s, *headline),
                                          figureDisplay(s, m_units, *headline),
                                          figureNote(s, m_units, *headline)));
    }
    for (const RunFigure& figure : m_analysis.figures)
        m_rows->addWidget(figureRow(figureLabel(s, figure), figureDisplay(s, m_units, figure),
                                    figureNote(s, m_units, figure)));
    // The "none" text appears only when both parts are missing; a headline without further rows
    // stands alone.
    if (!m_analysis.headline && m_analysis.figures.empty()) {
        m_rows->addWidget(textLabel(reportScreenText(s, ReportScreenText::findingsNone), 12.5,
                                    ThemeColors::textMuted()));
    }
}

} // namespace corvane
