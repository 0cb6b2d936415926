/*
 * Fills a card with one row per recent device, or a single muted line when there are none. A
 * session change and a language change both end in the same refresh, which throws the old rows
 * away and builds new ones from the state, so no row is updated in place. What the card lists is
 * read back from its widgets by object name, not from the state.
 */
#include "history_card.h"

#include "l10n/connection_texts.h"
#include "state/app_state.h"
#include "ui/controls/elided_label.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

HistoryCard::HistoryCard(WindowContext& context, QWidget* parent)
    : SectionCard(parent), m_context(context)
{
    body()->setSpacing(10);
    connect(&m_context.state, &AppState::sessionChanged, this, &HistoryCard::refresh);
    connect(&m_context.language, &WindowLanguage::changed, this, &HistoryCard::refresh);
    refresh();
}

// The two searches match the two widget types refresh() gives the name to: a QLabel for the empty
// line, an ElidedLabel for a device's name. The id label goes without that name, so two devices
// give two lines, not four.
QStringList HistoryCard::lines() const
{
    QStringList lines;
    for (const QLabel* label : findChildren<QLabel*>(QStringLiteral("historyLine")))
        lines.append(label->text());
    for (const ElidedLabel* label : findChildren<ElidedLabel*>(QStringLiteral("historyLine")))
        lines.append(label->text());
    return lines;
}

void HistoryCard::refresh()
{
    const S& s = m_context.language.s();
    setTitle(historyTitle(s));
    QVBoxLayout* column = body();
    // takeAt() hands over the layout item but not the widget in it, so both are deleted. The
    // widget takes its child labels with it at once, which keeps lines() from finding rows of the
    // previous list.
    while (QLayoutItem* item = column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<RecentDevice>& devices = m_context.state.recentDevices();
    if (devices.isEmpty()) {
        // Made without a parent, as the rows below are: adding it to the column gives it one.
        auto* empty = new QLabel(historyEmpty(s));
        empty->setObjectName(QStringLiteral("historyLine"));
        empty->setFont(ThemeFonts::text(12.5));
        setTextColour(*empty, ThemeColors::textMuted());
        column->addWidget(empty);
        return;
    }
    for (const RecentDevice& device : devices) {
        auto* line = new QWidget;
        auto* icon = new QLabel(line);
        icon->setPixmap(IconProvider::pixmap(IconGlyph::history, 20, ThemeColors::textMuted(),
                                             devicePixelRatioF()));
        auto* name = new ElidedLabel(line);
        name->setObjectName(QStringLiteral("historyLine"));
        name->setText(device.name);
        name->setFont(ThemeFonts::text(13, QFont::DemiBold));
        setTextColour(*name, ThemeColors::textBright());
        auto* id = new ElidedLabel(line);
        id->setText(device.id);
        id->setFont(ThemeFonts::text(12));
        setTextColour(*id, ThemeColors::textMuted());
        auto* text = new QVBoxLayout;
        text->setSpacing(1);
        text->addWidget(name);
        text->addWidget(id);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(12);
        row->addWidget(icon, 0, Qt::AlignVCenter);
        row->addLayout(text, 1);
        column->addWidget(line);
    }
}

} // namespace corvane
