/*
 * Builds a window-modal list of runs, one button a row, and reports the clicked run through chosen
 * before closing. The constructor makes the rows without text; retranslate fills them at the end
 * of construction and again when the language changes. m_rows, m_lines and m_buttons grow
 * together, so one index means the same run in all three. The sheet is deleted once closed, so a
 * caller must not hold on to its pointer.
 */
#include "compare_sheet.h"

#include "l10n/figure_texts.h"
#include "l10n/formats.h"
#include "l10n/program_texts.h"
#include "l10n/report_screen_texts.h"
#include "l10n/run_texts.h"
#include "ui/shell/window_language.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvane {

namespace {

constexpr int widest = 480;
constexpr int narrowest = 300;
constexpr int rowHeight = 56;
// Six rows of 56 give 336 pixels; a longer list scrolls.
constexpr int tallestList = 6 * rowHeight;

QLabel* rowText(double size, const QColor& colour, QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setFont(ThemeFonts::text(size, weight));
    // The labels lie on top of the row's button, so they let the mouse through to it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextColour(*label, colour);
    return label;
}

} // namespace

CompareSheet::CompareSheet(WindowLanguage& language, AnalyzeMode mode,
                           std::vector<ListedReport> others, const DisplayUnits& units,
                           QWidget* parent)
    : QDialog(parent), m_language(language), m_units(units), m_mode(mode), m_title(new QLabel),
      m_text(new QLabel)
{
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    // Keeps 32 pixels of the parent's window free. A window 400 wide gives 368; one 320 wide gives
    // 288, which is raised to 300. Without a parent the sheet takes its widest size.
    const int room = parent ? parent->window()->width() - 32 : widest;
    setFixedWidth(std::clamp(room, narrowest, widest));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 16);
    column->setSpacing(10);
    m_title->setFont(ThemeFonts::text(16, QFont::DemiBold));
    m_title->setTextFormat(Qt::PlainText);
    setTextColour(*m_title, ThemeColors::textBright());
    column->addWidget(m_title);
    m_text->setFont(ThemeFonts::text(13));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    setTextColour(*m_text, ThemeColors::textMuted());
    column->addWidget(m_text);

    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(4);
    for (ListedReport& run : others) {
        // This empties the entry in others, so everything after it reads the run from m_rows.
        m_rows.push_back(std::move(run));
        auto* button = new QPushButton;
        button->setMinimumHeight(rowHeight);
        button->setCursor(Qt::PointingHandCursor);
        auto* line = new QHBoxLayout(button);
        line->setContentsMargins(12, 6, 8, 6);
        line->setSpacing(8);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        QLabel* device = rowText(13.5, ThemeColors::textBright(), QFont::DemiBold);
        QLabel* when = rowText(12, ThemeColors::textMuted());
        texts->addWidget(device);
        texts->addWidget(when);
        line->addLayout(texts, 1);
        auto* chevron = new QLabel;
        chevron->setPixmap(IconProvider::pixmap(IconGlyph::chevronRight, 18,
                                                ThemeColors::textMuted(), devicePixelRatioF()));
        chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(chevron);
        rows->addWidget(button);
        m_buttons.push_back(button);
        m_lines.emplace_back(device, when);
        // The handler keeps its own copy, so it does not depend on a reference into m_rows, which
        // may move its elements while the loop is still adding rows.
        const ListedReport chosenRun = m_rows.back();
        connect(button, &QPushButton::clicked, this, [this, chosenRun] {
            // The signal goes out before accept, so directly connected receivers run while the
            // sheet is still open.
            emit chosen(chosenRun);
            accept();
        });
    }
    rows->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMaximumHeight(tallestList);
    // Each row counts with its 4 pixel gap: three rows ask for 180 pixels, while six would ask for
    // 360 and are held to 336. An empty list asks for none.
    scroll->setMinimumHeight(std::min(tallestList, int(m_rows.size()) * (rowHeight + 4)));
    column->addWidget(scroll, 1);

    connect(&m_language, &WindowLanguage::changed, this, &CompareSheet::retranslate);
    retranslate();
}

QString CompareSheet::title() const
{
    return m_title->text();
}

QString CompareSheet::text() const
{
    return m_text->text();
}

void CompareSheet::retranslate()
{
    const S& s = m_language.s();
    const QString title = reportScreenText(s, ReportScreenText::compareAgainst);
    setWindowTitle(title);
    m_title->setText(title);
    m_text->setText(reportCompareText(s, modeLabel(s, m_mode)));
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const RunSummary& run = *m_rows[i];
        QString when = formatStamp(s, run.startTime());
        // A run without a headline shows its start alone.
        if (const std::optional<RunFigure>& headline = run.headline())
            when += QStringLiteral(" · ") + figureLabel(s, *headline) + QLatin1Char(' ') +
                    figureDisplay(s, m_units, *headline);
        m_lines[i].first->setText(deviceLabel(s, run.header()));
        m_lines[i].second->setText(when);
        // The button has no text of its own, so assistive tools get the device, the start and any
        // headline as its name.
        m_buttons[i]->setAccessibleName(m_lines[i].first->text() + QStringLiteral(", ") + when);
    }
}

} // namespace corvane
