/*
 * Shows the stored profiles as a column of tiles, read from a ProfilesModel through a filtering
 * proxy. set() is the single place where the view is applied: it sets the texts, chooses between
 * the notes and the empty state, filters the proxy and then matches the tiles to the rows left.
 * The card changes nothing on its own when used; buttons, tiles and the search field only emit
 * signals. A typed filter therefore takes effect when it comes back in the next ProfileListView.
 */
#include "profile_list_card.h"

#include "l10n/profiles_screen_texts.h"
#include "profile_tile.h"
#include "ui/controls/action_note.h"
#include "ui/controls/empty_state.h"
#include "ui/models/profiles_model.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

ProfileListCard::ProfileListCard(AppState& state, QWidget* parent)
    : SectionCard(parent), m_model(new ProfilesModel(state, this)),
      m_shown(new QSortFilterProxyModel(this)), m_refresh(new QToolButton), m_new(new QPushButton),
      m_note(new ActionNote(NoteTone::warning, QString())), m_search(new QLineEdit),
      m_empty(new EmptyState(IconGlyph::tune, QString(), QString())),
      m_emptyButton(new QPushButton), m_noMatch(new QLabel), m_tileColumn(new QVBoxLayout)
{
    m_shown->setSourceModel(m_model);
    // The proxy compares names only and ignores case, so "ab" finds both "Abc" and "cab".
    m_shown->setFilterRole(ProfilesModel::NameRole);
    m_shown->setFilterCaseSensitivity(Qt::CaseInsensitive);

    m_refresh->setIcon(IconProvider::icon(IconGlyph::refresh, ThemeColors::textMuted(),
                                          ThemeColors::textDimmed()));
    m_refresh->setAutoRaise(true);
    m_refresh->setCursor(Qt::PointingHandCursor);
    m_new->setIcon(
        IconProvider::icon(IconGlyph::add, ThemeColors::textBright(), ThemeColors::textDimmed()));
    m_new->setCursor(Qt::PointingHandCursor);
    auto* trailing = new QWidget;
    auto* buttons = new QHBoxLayout(trailing);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(6);
    buttons->addWidget(m_refresh);
    buttons->addWidget(m_new);
    setTrailing(trailing);

    m_search->setClearButtonEnabled(true);
    m_search->addAction(IconProvider::icon(IconGlyph::search, ThemeColors::textMuted()),
                        QLineEdit::LeadingPosition);
    m_noMatch->setFont(ThemeFonts::text(12.5));
    m_noMatch->setTextFormat(Qt::PlainText);
    m_noMatch->setWordWrap(true);
    setTextColour(*m_noMatch, ThemeColors::textMuted());
    m_empty->setButton(m_emptyButton);
    m_tileColumn->setContentsMargins(0, 0, 0, 0);
    m_tileColumn->setSpacing(8);

    body()->setSpacing(10);
    body()->addWidget(m_note);
    body()->addWidget(m_search);
    body()->addWidget(m_empty);
    body()->addWidget(m_noMatch);
    body()->addLayout(m_tileColumn);

    connect(m_refresh, &QToolButton::clicked, this, &ProfileListCard::refreshRequested);
    connect(m_new, &QPushButton::clicked, this, &ProfileListCard::newRequested);
    // One button serves two states. The flag is read at the click, so it follows the caption that
    // set() last gave the button.
    connect(m_emptyButton, &QPushButton::clicked, this, [this] {
        if (m_emptyConnects)
            emit connectionRequested();
        else
            emit newRequested();
    });
    // Only typing is reported. The text that set() writes into the field does not come back as an
    // edit.
    connect(m_search, &QLineEdit::textEdited, this, &ProfileListCard::filterEdited);
}

void ProfileListCard::set(const S& s, const ProfileListView& view)
{
    setTitle(profilesText(s, ProfilesText::listTitle));
    // Counted in the source model, before filtering, so the subtitle and the search field do not
    // change as the user narrows the list.
    const int count = m_model->rowCount();
    m_subtitleText =
        view.connected ? profilesStoredCount(s, count) : profilesText(s, ProfilesText::listOffline);
    setSubtitle(m_subtitleText);
    const QString refreshTip = profilesText(s, ProfilesText::refreshTip);
    m_refresh->setToolTip(refreshTip);
    m_refresh->setAccessibleName(refreshTip);
    m_refresh->setEnabled(view.connected);
    m_new->setText(profilesText(s, ProfilesText::newProfile));

    // Offline, or before the status is known, neither note may appear, whatever the other flags
    // say.
    const bool notesApply = view.connected && view.statusKnown;
    // A failed load wins over a missing profile when both hold. When neither does, the note keeps
    // its old text and is hidden below.
    if (notesApply && view.loadFailed) {
        m_note->setTone(NoteTone::danger);
        m_note->setText(profilesText(s, ProfilesText::loadFailedNote));
    } else if (notesApply && !view.hasConfigProfile) {
        m_note->setTone(NoteTone::warning);
        m_note->setText(profilesText(s, ProfilesText::noProfileNote));
    }
    m_note->setVisible(notesApply && (view.loadFailed || !view.hasConfigProfile));

    m_search->setPlaceholderText(profilesText(s, ProfilesText::searchHint));
    m_search->setAccessibleName(profilesText(s, ProfilesText::searchHint));
    m_search->setVisible(count >= searchFrom);
    // Text that is already there is left alone, so the cursor stays where the user is typing.
    if (m_search->text() != view.filter)
        m_search->setText(view.filter);

    const bool none = count == 0;
    m_empty->setVisible(none);
    if (none) {
        m_emptyConnects = !view.connected;
        m_empty->setTitle(profilesText(s, view.connected ? ProfilesText::emptyTitle
                                                         : ProfilesText::offlineTitle));
        m_empty->setMessage(
            profilesText(s, view.connected ? ProfilesText::emptyText : ProfilesText::offlineText));
        m_emptyButton->setText(
            profilesText(s, view.connected ? ProfilesText::createOne : ProfilesText::connection));
    }

    // A filter left over from a longer list no longer hides anything once the field has gone.
    const QString filter = count >= searchFrom ? view.filter : QString();
    // For example, with "ab" still in the view and the list down to five profiles, the filter is
    // empty and all five are shown.
    m_shown->setFilterFixedString(filter);
    const int shown = m_shown->rowCount();
    // An empty model has its own message, so this one is kept for a filter that matched none of
    // the profiles there are.
    m_noMatch->setVisible(!none && shown == 0);
    m_noMatch->setText(profilesNoMatch(s, filter));

    // Tiles are reused in place, and only the difference is deleted from or added to the end. With
    // five tiles and three rows left, the last two go.
    while (m_tiles.size() > shown)
        delete m_tiles.takeLast();
    while (m_tiles.size() < shown) {
        auto* tile = new ProfileTile;
        // The profile is asked for at the click, because a later set() may give this same tile
        // another one.
        connect(tile, &ProfileTile::clicked, this, [this, tile] { emit chosen(tile->profile()); });
        m_tileColumn->addWidget(tile);
        m_tiles.append(tile);
    }
    for (int row = 0; row < shown; ++row) {
        // Proxy rows are not model rows: if only model rows 1 and 4 match, they are rows 0 and 1
        // here, and mapToSource() leads back to the right profile.
        const QModelIndex index = m_shown->index(row, 0);
        const MotorProfile& profile = m_model->profileAt(m_shown->mapToSource(index).row());
        // The open tile is found by name. With no openName the comparison is false for each tile,
        // even for an empty name.
        m_tiles[row]->set(s, profile, index.data(ProfilesModel::ActiveRole).toBool(),
                          view.openName == profile.name);
    }
}

} // namespace corvane
